#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

#include <optional>

namespace tillside {

class GameParam;
class GameParamFactory;
class GameProgressFactory;

// Counts the minutes played, in all and in this location, and the levels started. Each level binds one.
class PlayTimeSystem final : public IInitGameLogic, public IInitNewLevelLogic, public IInitSceneObjects {
public:
    PlayTimeSystem();

    // Whole minutes, in seconds; nothing before the count has begun.
    static std::optional<double> GetTotalSeconds(const GameParamFactory& params);

    void InitGameLogic() override;
    void InitNewLevelLogic() override;
    void InitSceneObjects() override;

private:
    void OnMinutePlayed();

    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progresses{this};
    GameParam* _totalMinutes = nullptr;
    GameParam* _levelMinutes = nullptr;
};

} // namespace tillside
