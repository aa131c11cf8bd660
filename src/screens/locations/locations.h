#pragma once

#include "engine/container/inject.h"

#include <string>

namespace tillside {

class GameBalanceConfigs;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class GameSystem;
class ICurrencySystem;
class IRewardSystem;
class LevelSystem;
class LoadingSystem;
struct LevelConfig;

// Where the player stands in the row of locations, and whether the way on is open.
class Locations final : public Object {
public:
    Locations();

    static std::string NameOf(int levelId);

    // A location without a row is null.
    int GetCurrentId() const;
    const LevelConfig* Find(int levelId) const;
    const LevelConfig* GetNext() const { return Find(GetCurrentId() + 1); }

    // How far the tasks here are done; null in a level without tasks.
    GameProgress* GetTaskProgress() const;
    // The first location can be left with its tasks undone.
    static bool NeedsTasks(int levelId) { return levelId > 1; }
    bool AreTasksInTheWay() const;
    // The next location's price must be held, but is never spent.
    bool CanMoveOn() const;
    // Books the move, grants the next location's rewards and loads it. Tells whether it could.
    bool MoveOn();

private:
    void ReportMove() const;

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<ICurrencySystem> _currency{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<GameParamFactory> _params{this};
    Inject<IRewardSystem> _rewards{this};
    Inject<GameSystem> _game{this};
    Inject<LoadingSystem> _loading{this};
};

} // namespace tillside
