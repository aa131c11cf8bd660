#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_events.h"
#include "core/vocabulary/game_flag.h"
#include "engine/container/inject.h"

#include <vector>

namespace tillside {

class EventArgs;
class GameFlags;
class GameTask;
class IItemsFactory;
class IProfitUpgradesSystem;
class ITaskSystem;
class WindowsSystem;

// Decides what counts toward which task.
class IGameTaskLogicSystem : public virtual Object {
public:
    // Counts an event for every running task of its kind.
    virtual void OnTaskAction(GameEvents kind, const EventArgs& args) = 0;
    // Credits a task with what the player had done before it was handed out.
    virtual void CheckIfComplete(GameTask& task) = 0;
    virtual void IncrementTasks(const std::vector<GameTask*>& tasks, const EventArgs& args) = 0;
};

// The counting that every kind of level shares.
class BaseTaskLogicSystem : public IGameTaskLogicSystem, public IInitGameLogic {
public:
    BaseTaskLogicSystem();

    void OnTaskAction(GameEvents kind, const EventArgs& args) override;
    void CheckIfComplete(GameTask& task) override;
    void IncrementTasks(const std::vector<GameTask*>& tasks, const EventArgs& args) override;

    void InitGameLogic() override;

protected:
    Inject<IProfitUpgradesSystem> _upgrades{this};

private:
    Inject<ITaskSystem> _tasks{this};
    Inject<IItemsFactory> _items{this};
};

// The counting of the main game, which stays out of sight until the first tutorial is over.
class GameTaskLogicSystem final : public BaseTaskLogicSystem, public IInitSceneObjects {
public:
    GameTaskLogicSystem();

    void InitSceneObjects() override;

private:
    void OnFlagSet(GameFlag flag);

    Inject<GameFlags> _flags{this};
    Inject<WindowsSystem> _windows{this};
};

} // namespace tillside
