#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"

namespace tillside {

class ICurrencySystem;
class ISaveSystem;

// Uploads the save whenever hard currency falls to a new low.
class CurrencyListenerSystem final : public IInitSceneObjects {
public:
    CurrencyListenerSystem();

    void InitSceneObjects() override;

private:
    Task<> StartListening();
    void OnHardChanged();

    Inject<ICurrencySystem> _currencies{this};
    Inject<ISaveSystem> _saves{this};
    double _lowestHard = 0;
};

} // namespace tillside
