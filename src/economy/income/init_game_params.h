#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class GameParamFactory;
struct ProjectSettings;

// Makes the global params that every level counts on and, with the setting `UnlockFlags`, opens every feature.
class InitGameParams final : public IInitGameLogic {
public:
    InitGameParams();

    void InitGameLogic() override;

private:
    Inject<ProjectSettings> _settings{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameFlags> _flags{this};
};

} // namespace tillside
