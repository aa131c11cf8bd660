#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class ISaveSystem;

// A short notice whenever the game is uploaded to the cloud.
class SaveIndicator final : public BaseUIView, public IInitSceneObjects, public IResetGameLogic {
public:
    SaveIndicator();

    void InitSceneObjects() override;
    void ResetGameLogic() override;

    FIELDS(BaseUIView, _hideTime)

private:
    void Show();
    void Hide() { SetActive(false); }

    Inject<ISaveSystem> _saveSystem{this};
    float _hideTime = 2;
};

} // namespace tillside
