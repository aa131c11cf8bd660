/*
 * Holds the running battle-pass tasks and feeds them the game's events. InitGameLogic builds one
 * task per row, Load then puts back the saved ones, and InitSceneObjects fills in the rows the
 * save did not cover, so the three must run in that order. From then on OnTaskAction turns an
 * event into a gain through GainOf and increments the tasks of its kind; a task that completes is
 * finished at once by OnCompleteTask. A new day or a season's end sends everything through
 * RefreshTasks, which starts the list over.
 */
#include "progression/battle_pass/battle_pass_task_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/bus/event_args.h"
#include "core/lifecycle/saves.h"
#include "engine/base/numbers.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "online/time/main_time_system.h"
#include "progression/battle_pass/battle_pass_system.h"
#include "progression/tasks/level_tasks.h"

#include <algorithm>
#include <cmath>

namespace tillside {

namespace {

// What an event is about, as a whole number: -1 without parameters, 0 when it is no whole number.
int SubjectOf(const EventArgs& args) {
    if (args.GetCount() == 0)
        return -1;
    return ParseNumber<int>(args.GetString(0)).value_or(0);
}

float AmountOf(const EventArgs& args) {
    // The amount is the second parameter; one that is absent or not a number counts as 0.
    return args.GetCount() < 2 ? 0 : ParseNumber<float>(args.GetString(1)).value_or(0);
}

// What an event adds to a task of its kind; nothing when it is about something else.
std::optional<double> GainOf(const GameTask& task, const EventArgs& args) {
    switch (task.GetType()) {
    case GameEvents::CollectCurrency:
    case GameEvents::SpendCurrency:
    case GameEvents::OpenBox:
        // The first parameter must match the task's own: for a task with parameter 2, the event
        // "2", "5" adds 5 and "3", "5" adds nothing.
        return SubjectOf(args) == task.GetParam1() ? std::optional<double>(AmountOf(args)) : std::nullopt;
    // Here the first parameter is itself the gain, not something to match.
    case GameEvents::GetAnyCard: return SubjectOf(args);
    case GameEvents::SellItem: {
        const float amount = AmountOf(args);
        // A sale counts whole items and at least one: 2.7 adds 2, while 0.5 or a missing amount
        // adds 1.
        return amount > 1 ? std::trunc(amount) : 1;
    }
    default: return 1;
    }
}

} // namespace

BattlePassTaskSystem::BattlePassTaskSystem() = default;

const std::vector<TaskConfig>& BattlePassTaskSystem::GetRows() const {
    return _balance->MainGame().BattlePassTasks;
}

GameTask* BattlePassTaskSystem::GetTaskById(int id) const {
    const auto found = std::ranges::find(_tasks, id, &GameTask::GetId);
    return found == _tasks.end() ? nullptr : *found;
}

void BattlePassTaskSystem::SortTasks() {
    // A strict order: two finished tasks, like two unfinished ones, go by their rows.
    std::ranges::stable_sort(_tasks, [](const GameTask* first, const GameTask* second) {
        // False sorts before true, so the finished flag decides first and SortId only within each
        // part. The list itself is reordered, which GetTasks and the saved record then follow.
        return std::pair(first->IsFinished(), first->GetConfig().SortId) <
               std::pair(second->IsFinished(), second->GetConfig().SortId);
    });
}

void BattlePassTaskSystem::InitGameLogic() {
    // The deque keeps its elements in place as it grows at the end, so these pointers survive the
    // tasks that RunTaskFromSave adds later.
    for (const TaskConfig& row : GetRows())
        _allTasks.push_back(&_storage.emplace_back(row));
    _season->OnTimerComplete.Add(this, &BattlePassTaskSystem::RefreshTasks);
    _clock->NewDayCome.Add(this, &BattlePassTaskSystem::RefreshTasks);
}

bool BattlePassTaskSystem::Load(bool) {
    // The record lives on the device beside the save, and the cloud's copy is unpacked there too.
    if (!_preferences->HasKey(_keys->BattlePassTasks))
        return true;
    const std::string text = _preferences->GetString(_keys->BattlePassTasks);
    if (const auto record = FromJson<std::optional<BattlePassTasksSaveData>>(text)) {
        for (const GameTaskData& saved : record->Tasks)
            RunTaskFromSave(saved);
    }
    return true;
}

SaveData BattlePassTaskSystem::GetData() {
    BattlePassTasksSaveData record;
    for (const GameTask* task : _tasks) {
        GameTaskData& saved = record.Tasks.emplace_back();
        saved.Region = task->GetRegion();
        saved.Id = task->GetId();
        saved.CurrentCount = task->GetCurrentCount();
        saved.State = task->GetState();
        saved.Type = task->GetType();
    }
    return Saves::Write(_keys->BattlePassTasks, record);
}

void BattlePassTaskSystem::InitSceneObjects() {
    RunTasks();
}

void BattlePassTaskSystem::RunTasks() {
    for (GameTask* task : _allTasks) {
        // A restored task already holds its id, so its progress wins over the fresh task of the
        // same row.
        if (!GetTaskById(task->GetId()))
            AddTask(*task);
    }
}

void BattlePassTaskSystem::RunTaskFromSave(const GameTaskData& saved) {
    const auto& rows = GetRows();
    const auto row = std::ranges::find(rows, saved.Id, &TaskConfig::ID);
    // A saved task whose row has left the balance is dropped. Type and the rest of the
    // configuration come from the row; only the count and the state are taken from the record.
    if (row == rows.end())
        return;
    GameTask& task = _storage.emplace_back(*row);
    task.SetValue(saved.CurrentCount);
    task.SetState(saved.State);
    AddTask(task);
}

void BattlePassTaskSystem::AddTask(GameTask& task) {
    _tasks.push_back(&task);
    // A task restored as completed still needs this handler, because its Finish comes later from
    // the claim control. It gets no completion handler and is not announced as created.
    if (!task.IsFinished())
        task.OnFinished.Add(this, &BattlePassTaskSystem::OnFinishedTask);
    if (task.IsCompleted())
        return;
    task.OnCompleted.Add(this, &BattlePassTaskSystem::OnCompleteTask);
    OnTasksCreated(task);
}

void BattlePassTaskSystem::OnCompleteTask(GameTask& task) {
    OnTasksCompleted(task);
    task.Finish();
}

void BattlePassTaskSystem::OnFinishedTask(GameTask& task) {
    OnTaskFinished(task);
    task.OnCompleted.Remove(this, &BattlePassTaskSystem::OnCompleteTask);
    task.OnFinished.Remove(this, &BattlePassTaskSystem::OnFinishedTask);
}

void BattlePassTaskSystem::RefreshTasks() {
    // Tasks are reset while the list still names them; with the list empty, RunTasks then finds no
    // id taken and adds every row's own task. Storage is left alone, so pointers held elsewhere
    // stay valid.
    for (GameTask* task : _tasks)
        task->ResetGameLogic();
    _tasks.clear();
    RunTasks();
}

BattlePassTaskLogicSystem::BattlePassTaskLogicSystem() = default;

void BattlePassTaskLogicSystem::InitGameLogic() {
    _gameTasks->OnTasksAction.Add(this, &BattlePassTaskLogicSystem::OnTaskAction);
}

void BattlePassTaskLogicSystem::OnTaskAction(GameEvents kind, const EventArgs& args) {
    // A task that finishes may start the list over, so the walk goes over the tasks as they were.
    const std::vector<GameTask*> tasks = _tasks->GetTasks();
    for (GameTask* task : tasks) {
        if (task->GetType() != kind)
            continue;
        if (const std::optional<double> gain = GainOf(*task, args))
            task->Increment(*gain);
    }
}

} // namespace tillside
