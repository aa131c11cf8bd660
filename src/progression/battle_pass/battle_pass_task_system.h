#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/vocabulary/game_events.h"
#include "engine/container/inject.h"
#include "progression/tasks/game_task.h"

#include <deque>

namespace tillside {

class BattlePassSystem;
class EventArgs;
class GameBalanceConfigs;
class ITaskSystem;
class MainTimeSystem;
class Preferences;
struct SaveKeys;

// The battle-pass tasks as they are stored.
struct BattlePassTasksSaveData {
    std::vector<GameTaskData> Tasks;

    RECORD(Tasks)
};

// The day's battle-pass tasks: every row at once, each finishing by itself when it has counted enough, which pays its
// points to the season. The list starts over with each game day and each season.
class BattlePassTaskSystem final : public IInitGameLogic, public ILoadSystem, public IInitSceneObjects {
public:
    BattlePassTaskSystem();

    Event<GameTask&> OnTasksCreated;
    Event<GameTask&> OnTasksCompleted;
    Event<GameTask&> OnTaskFinished;

    const std::vector<GameTask*>& GetTasks() const { return _tasks; }
    GameTask* GetTaskById(int id) const;
    // Unfinished first, each part by the rows' order for display.
    void SortTasks();
    void RefreshTasks();

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override;

private:
    const std::vector<TaskConfig>& GetRows() const;
    void RunTasks();
    void RunTaskFromSave(const GameTaskData& saved);
    void AddTask(GameTask& task);
    void OnCompleteTask(GameTask& task);
    void OnFinishedTask(GameTask& task);

    Inject<GameBalanceConfigs> _balance{this};
    Inject<BattlePassSystem> _season{this};
    Inject<MainTimeSystem> _clock{this};
    Inject<Preferences> _preferences{this};
    Inject<SaveKeys> _keys{this};

    // One task per row, reused at every start-over, and those restored from the save.
    std::deque<GameTask> _storage;
    std::vector<GameTask*> _allTasks;
    std::vector<GameTask*> _tasks;
};

// Counts what happens in the game toward the battle-pass tasks of its kind.
class BattlePassTaskLogicSystem final : public IInitGameLogic {
public:
    BattlePassTaskLogicSystem();

    void OnTaskAction(GameEvents kind, const EventArgs& args);

    void InitGameLogic() override;

private:
    Inject<BattlePassTaskSystem> _tasks{this};
    Inject<ITaskSystem> _gameTasks{this};
};

} // namespace tillside
