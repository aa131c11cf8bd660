#pragma once

#include "core/bus/event_receiver.h"
#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "engine/container/inject.h"
#include "progression/tasks/game_task.h"

#include <memory>

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class ICharacterCardFactory;
class ISaveSystem;
class LevelSystem;
class Preferences;
struct SaveKeys;

// A task of the merge board, told by a colleague whose picture its card shows.
class Merge2GameTask final : public GameTask {
public:
    Merge2GameTask(const TaskConfig& config, int characterId) : GameTask(config), _characterId(characterId) {}

    int CharacterID() const { return _characterId; }

private:
    int _characterId;
};

// One stored task, with its colleague.
struct Merge2GameTaskData : GameTaskData {
    int CharacterId = 0;

    RECORD_EXTENDS(GameTaskData, CharacterId)
};

struct Merge2GameTaskSaveData {
    std::vector<Merge2GameTaskData> Items;

    RECORD(Items)
};

// The board's own tasks, one at a time, in the order of the location's rows. A claim grants nothing: the board pays it.
class Merge2TaskSystem final : public IEventReceiver,
                               public IInitGameLogic,
                               public IInitSceneObjects,
                               public IInitNewLevelLogic,
                               public ILoadSystem {
public:
    Merge2TaskSystem();

    // A task was handed out or restored, or is announced again as the scene starts.
    Event<Merge2GameTask&> OnTasksCreated;
    // Nothing raises it: listen to the task itself.
    Event<Merge2GameTask&> OnTasksCompleted;
    Event<Merge2GameTask&> OnTaskFinished;
    // Whatever the bus brings for the board's tasks.
    Event<GameEvents, const EventArgs&> OnTasksAction;

    // The open tasks, oldest first.
    const std::vector<std::shared_ptr<Merge2GameTask>>& GetTasks() const { return _tasks; }
    Merge2GameTask* GetTaskById(int region, int id) const;

    void InitGameLogic() override;
    void InitNewLevelLogic() override;
    void InitSceneObjects() override;

    AppEventType GetReceiverType() const override { return AppEventType::Merge2Tasks; }
    void OnGameEvent(GameEvents gameEvent, const EventArgs& args) override { OnTaskAction(gameEvent, args); }
    void OnTaskAction(GameEvents eventType, const EventArgs& args);

    bool Load(bool clearData) override;
    SaveData GetData() override;

private:
    // Adding.
    void RunTasks();
    std::shared_ptr<Merge2GameTask> CreateTask(const TaskConfig& config, int characterId) const;
    void AddTask(const std::shared_ptr<Merge2GameTask>& task, bool loadTask);
    void RunTaskFromSave(const Merge2GameTaskData& saved);
    int ChooseCharacter() const;
    const TaskConfig* FindRow(int region, int id) const;
    int CountRows() const;

    // Its life.
    void RunTaskAction(const GameTask& task, TaskAction action);
    void OnCompleteTask(GameTask& task);
    void OnFinishedTask(GameTask& task);
    void RemoveTask(GameTask& task);

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameFlags> _flags{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<ICharacterCardFactory> _characterCards{this};
    Inject<Preferences> _preferences{this};
    Inject<SaveKeys> _keys{this};
    Inject<ISaveSystem> _saves{this};

    // Shared, since a claimed task leaves the list inside its own event.
    std::vector<std::shared_ptr<Merge2GameTask>> _tasks;
    // The id of the next row to hand out.
    GameParam* _taskId = nullptr;
    GameParam* _maxTasks = nullptr;
    GameParam* _randomTaskNumber = nullptr;
    // Claimed tasks of the location against its rows.
    GameProgress* _progress = nullptr;
};

} // namespace tillside
