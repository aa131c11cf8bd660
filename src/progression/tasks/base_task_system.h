#pragma once

#include "core/bus/event_receiver.h"
#include "core/lifecycle/load_system.h"
#include "engine/container/inject.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/level_tasks.h"

#include <deque>

namespace tillside {

class IRewardSystem;
class TaskActionRunner;
struct SaveKeys;

// The running tasks of any kind of level: hands them out, runs their rows' actions, pays for them and saves them.
// Which row comes next, how many run at once and what follows a claim are left to the level's own class.
class BaseTaskSystem : public ITaskSystem, public IEventReceiver, public ILoadSystem {
public:
    const std::vector<GameTask*>& GetTasks() const override { return _tasks; }
    // Null unless it is running.
    GameTask* GetTaskById(int region, int id) const;
    void CompleteCurrentTask() override;

    AppEventType GetReceiverType() const override { return AppEventType::Tasks; }
    void OnGameEvent(GameEvents gameEvent, const EventArgs& args) override { OnTaskAction(gameEvent, args); }

    bool Load(bool clearData) override;
    SaveData GetData() override;

protected:
    BaseTaskSystem();

    // Fills the free places of the list.
    void RunTasks();
    void ClearTasks() { _tasks.clear(); }

    // The chain of rows. The next one is null once it has ended; that of a saved task, when it is to be dropped.
    virtual int GetMaxTasks() const = 0;
    virtual const TaskConfig* GetNextRow() const = 0;
    virtual void AdvanceChain() = 0;
    virtual const TaskConfig* FindRowOf(const GameTaskData& saved) const = 0;
    // The last step of a claim, when the next task is out already.
    virtual void OnClaimed() = 0;
    // A level that keeps its place in the chain in the list's own record reads and writes it here.
    virtual void RestoreChain(const GameTaskSaveData&) {}
    virtual void SaveChain(GameTaskSaveData&) const {}

    Inject<SaveKeys> _keys{this};

private:
    // Adding.
    GameTask& CreateTask(const TaskConfig& row) { return _storage.emplace_back(row); }
    void RunTaskFromSave(const GameTaskData& saved);
    void AddTask(GameTask& task, bool loadTask);

    // Completing and claiming.
    void OnCompleteTask(GameTask& task);
    void OnFinishedTask(GameTask& task);
    void RemoveTask(GameTask& task);

    Inject<TaskActionRunner> _actions{this};
    Inject<IRewardSystem> _rewards{this};

    // Claimed tasks too: one leaves the list inside its own event, whose listeners go on using it.
    std::deque<GameTask> _storage;
    std::vector<GameTask*> _tasks;
};

} // namespace tillside
