/*
 * Keeps the list of running tasks and takes each from a config row to a paid claim. RunTasks fills
 * the free places with new rows, Load puts back saved tasks, and AddTask hooks this class to a
 * task's events. When a task finishes, its handler pays for it, drops it from the list and calls
 * RunTasks again, so the chain feeds itself.
 */
#include "progression/tasks/base_task_system.h"

#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "economy/rewards/reward_system.h"
#include "progression/actions/task_action_runner.h"
#include "progression/tasks/task_reports.h"

namespace tillside {

BaseTaskSystem::BaseTaskSystem() = default;

GameTask* BaseTaskSystem::GetTaskById(int region, int id) const {
    for (GameTask* task : _tasks) {
        if (task->GetRegion() == region && task->GetId() == id)
            return task;
    }
    return nullptr;
}

void BaseTaskSystem::CompleteCurrentTask() {
    if (!_tasks.empty())
        _tasks.front()->Complete();
}

bool BaseTaskSystem::Load(bool clearData) {
    if (clearData)
        return true;
    if (const auto record = Saves::Read<GameTaskSaveData>(_keys->Tasks)) {
        // Restored first, so that FindRowOf can go by the level's place in the chain.
        RestoreChain(*record);
        for (const GameTaskData& saved : record->Items)
            RunTaskFromSave(saved);
    }
    return true;
}

SaveData BaseTaskSystem::GetData() {
    GameTaskSaveData record;
    SaveChain(record);
    for (const GameTask* task : _tasks) {
        // A reward may save the game in the middle of its claim. Restored, that task would block the chain for good.
        if (!task->IsFinished())
            record.Items.push_back(task->GetData());
    }
    return Saves::Write(_keys->Tasks, record);
}

void BaseTaskSystem::RunTasks() {
    // Counted once: with room for three and one running, two rows are tried, or fewer if the chain
    // ends.
    for (int places = GetMaxTasks() - static_cast<int>(_tasks.size()); places > 0; --places) {
        const TaskConfig* row = GetNextRow();
        if (!row)
            return;
        AddTask(CreateTask(*row), /*loadTask=*/false);
        // Moved on only after the task is added, so its start action and reports run while the
        // chain is still at its row.
        AdvanceChain();
    }
}

void BaseTaskSystem::RunTaskFromSave(const GameTaskData& saved) {
    const TaskConfig* row = FindRowOf(saved);
    if (!row || saved.RandomTask || saved.State == GameTaskState::Finished)
        return;
    GameTask& task = CreateTask(*row);
    // Value and state go in before AddTask listens, so restoring them does not run the completed
    // action again.
    task.SetValue(saved.CurrentCount);
    task.SetState(saved.State);
    AddTask(task, /*loadTask=*/true);
}

void BaseTaskSystem::AddTask(GameTask& task, bool loadTask) {
    _tasks.push_back(&task);
    // A restored task had its start action and reports when it was first handed out.
    if (!loadTask) {
        _actions->RunTaskAction(task.GetConfig(), task.GetConfig().ActionStart);
        ReportTask(GameEvents::TaskAvailable, task);
        ReportTask(GameEvents::TaskStart, task);
    }

    if (!task.IsCompleted())
        task.OnCompleted.Add(this, &BaseTaskSystem::OnCompleteTask);
    task.OnFinished.Add(this, &BaseTaskSystem::OnFinishedTask);
    task.OnUpdated.Add(this, [this](GameTask& updated) { OnTasksUpdate(updated); });
    OnTasksCreated(task);
}

void BaseTaskSystem::OnCompleteTask(GameTask& task) {
    _actions->RunTaskAction(task.GetConfig(), task.GetConfig().ActionCompleted);
    ReportTask(GameEvents::TaskCompleted, task);
}

void BaseTaskSystem::OnFinishedTask(GameTask& task) {
    const TaskConfig& row = task.GetConfig();
    _actions->RunTaskAction(row, row.ActionFinish);
    _rewards->ClaimRewards(row.Rewards, GetRewardPlace::Task);
    OnTaskFinished(task);
    AnnounceClaim(task);

    // Must come before RunTasks, or the task would still hold its place: with room for one, no new
    // task would start. The reference stays valid, since the task remains in _storage and a deque
    // does not move its elements when it grows at the end.
    RemoveTask(task);
    RunTasks();
    OnClaimed();
}

void BaseTaskSystem::RemoveTask(GameTask& task) {
    task.OnCompleted.Remove(this, &BaseTaskSystem::OnCompleteTask);
    task.OnFinished.Remove(this, &BaseTaskSystem::OnFinishedTask);
    std::erase(_tasks, &task);
}

} // namespace tillside
