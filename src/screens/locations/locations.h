#pragma once

#include "engine/container/inject.h"

#include <string>

namespace tillside {

class GameBalanceConfigs;
class GameProgress;
class GameProgressFactory;
class ICurrencySystem;
class LevelSystem;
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

private:
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<ICurrencySystem> _currency{this};
    Inject<LevelSystem> _levelSystem{this};
};

} // namespace tillside
