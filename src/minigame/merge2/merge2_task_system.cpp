/*
 * Hands out the merge board's tasks from the level's balance rows and keeps each until it is
 * claimed. InitGameLogic makes the counters that the other steps use, so it comes first. Load has
 * to come before InitSceneObjects, because RunTasks fills only the places that restored tasks
 * leave free. After that each claim leads to the next task: OnFinishedTask takes the old one out,
 * calls RunTasks and saves.
 */
#include "minigame/merge2/merge2_task_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_progress_factory.h"
#include "core/tools/random.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_cards_factory.h"
#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "online/saves/save_system.h"
#include "progression/tasks/task_reports.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr int FirstTaskId = 1;
constexpr int TasksAtOnce = 1;
constexpr int TaskProgressId = 1;
// The colleague who tells the task when the player has hired nobody yet.
constexpr int FallbackCharacterId = 2;

} // namespace

Merge2TaskSystem::Merge2TaskSystem() = default;

// Both numbers are needed, because ids start again from 1 at a new level.
Merge2GameTask* Merge2TaskSystem::GetTaskById(int region, int id) const {
    for (const auto& task : _tasks) {
        if (task->GetRegion() == region && task->GetId() == id)
            return task.get();
    }
    return nullptr;
}

void Merge2TaskSystem::InitGameLogic() {
    constexpr auto Owner = GameParamOwnerType::Merge2TaskSystem;
    _taskId = &_params->CreateParam(Owner, GameParamType::CurrentTask, FirstTaskId, {.Redraw = true});
    _maxTasks = &_params->CreateParam(Owner, GameParamType::MaxTasks, TasksAtOnce, {.Redraw = true});
    _randomTaskNumber = &_params->CreateParam(Owner, GameParamType::RandomTaskNumber, 1);
    _progress = &_progresses->CreateProgress(GameProgressOwnerType::Merge2TaskSystem, GameParamType::TaskProgress, 0,
                                             {.Id = TaskProgressId, .Save = true, .ResetIfExist = true});
    // The target is counted from the balance at each start, so it follows the table when rows are
    // added or removed.
    _progress->SetTarget(CountRows());
}

void Merge2TaskSystem::InitNewLevelLogic() {
    _preferences->DeleteKey(_keys->Merge2Tasks);
    _preferences->Flush();
    // CountRows asks for the current level, so the level id must already be the new one when this
    // is called.
    _progress->SetTarget(CountRows());
    _progress->Reset();
    _taskId->SetValue(FirstTaskId);
    _randomTaskNumber->SetValue(1);
    _tasks.clear();
}

void Merge2TaskSystem::InitSceneObjects() {
    RunTasks();
    if (!_flags->Has(GameFlag::RandomTasksUnlocked))
        return;
    // A copy, so that a listener that changes the task list doesn't break the loop, and each task
    // stays alive through its turn.
    const auto tasks = _tasks;
    for (const auto& task : tasks) {
        // The need grows with the stored number: 3 with a Count of 50 asks for 150. It is set
        // before the announcement, so listeners read the new value.
        if (task->GetType() == GameEvents::CollectCurrency && task->GetParam1() == 1)
            task->SetNeedValue(_randomTaskNumber->GetValue() * task->GetConfig().Count);
        // A task that RunTasks has just added is announced a second time here, so listeners must
        // cope with a repeat.
        OnTasksCreated(*task);
    }
}

void Merge2TaskSystem::OnTaskAction(GameEvents eventType, const EventArgs& args) {
    OnTasksAction(eventType, args);
}

void Merge2TaskSystem::RunTasks() {
    // Counted once, before anything is added: one place with no open task gives one pass, and with
    // one open task it gives none.
    const int places = _maxTasks->GetIntValue() - static_cast<int>(_tasks.size());
    for (int pass = 0; pass < places; ++pass) {
        // An id without a row is passed over, one id a pass; the mini game has no random tasks to fill in.
        if (const TaskConfig* row = FindRow(_levelSystem->GetLevelId(), _taskId->GetIntValue()))
            AddTask(CreateTask(*row, ChooseCharacter()), /*loadTask=*/false);
        // Moves on once the row is handed out: after task 4 the stored id is 5, which is why a
        // restored task isn't handed out twice.
        _taskId->Change(1);
    }
}

std::shared_ptr<Merge2GameTask> Merge2TaskSystem::CreateTask(const TaskConfig& config, int characterId) const {
    return std::make_shared<Merge2GameTask>(config, characterId);
}

void Merge2TaskSystem::AddTask(const std::shared_ptr<Merge2GameTask>& task, bool loadTask) {
    if (!task)
        return;
    _tasks.push_back(task);
    // A restored task went through its start action and reports when it was first handed out, so a
    // load skips them.
    if (!loadTask) {
        RunTaskAction(*task, task->GetConfig().ActionStart);
        ReportTask(GameEvents::TaskAvailable, *task);
        ReportTask(GameEvents::TaskStart, *task);
    }
    if (!task->IsCompleted())
        task->OnCompleted.Add(this, &Merge2TaskSystem::OnCompleteTask);
    task->OnFinished.Add(this, &Merge2TaskSystem::OnFinishedTask);
    OnTasksCreated(*task);
}

void Merge2TaskSystem::RunTaskFromSave(const Merge2GameTaskData& saved) {
    // A stored task returns only if it belongs to this level and its row is still in the balance;
    // otherwise it is dropped and its place is free for RunTasks.
    if (saved.RandomTask || saved.Region != _levelSystem->GetLevelId())
        return;
    const TaskConfig* row = FindRow(saved.Region, saved.Id);
    if (!row)
        return;
    const std::shared_ptr<Merge2GameTask> task = CreateTask(*row, saved.CharacterId);
    // Listeners of OnTasksCreated get the task before its stored count and state are put back.
    AddTask(task, /*loadTask=*/true);
    task->SetValue(saved.CurrentCount);
    task->SetState(saved.State);
}

int Merge2TaskSystem::ChooseCharacter() const {
    // Only cards above level 0 can tell a task, and each of them is listed once for the random
    // choice.
    std::vector<int> owned;
    for (const auto& card : _characterCards->GetCards()) {
        // The player is never asked by their own character.
        if (card->GetLevel() > 0 && card->GetId() != MainCharacterCardId)
            owned.push_back(card->GetId());
    }
    return owned.empty() ? FallbackCharacterId : Random::RandomValue(owned);
}

const TaskConfig* Merge2TaskSystem::FindRow(int region, int id) const {
    for (const TaskConfig& row : _balance->MainGame().Merge2Tasks) {
        if (row.Region == region && row.ID == id)
            return &row;
    }
    return nullptr;
}

int Merge2TaskSystem::CountRows() const {
    const int level = _levelSystem->GetLevelId();
    return static_cast<int>(std::ranges::count(_balance->MainGame().Merge2Tasks, level, &TaskConfig::Region));
}

// Only flags: the board has no lessons or offers of its own to start.
void Merge2TaskSystem::RunTaskAction(const GameTask& task, TaskAction action) {
    if (action != TaskAction::SetFlags)
        return;
    // The parameter is a list of flag numbers: "3;7" sets flags 3 and 7.
    for (const std::string_view flag : Split(task.GetConfig().ActionParam1, ';'))
        _flags->Set(GameFlag(ParseNumber<int>(flag).value_or(0)), FlagScope::Global);
}

void Merge2TaskSystem::OnCompleteTask(GameTask& task) {
    // The action goes before the report, so whoever hears the report finds the flags already set.
    RunTaskAction(task, task.GetConfig().ActionCompleted);
    ReportTask(GameEvents::TaskCompleted, task);
}

void Merge2TaskSystem::OnFinishedTask(GameTask& task) {
    // The event carries the base type, while the list and OnTaskFinished need the board's own.
    auto* claimed = dynamic_cast<Merge2GameTask*>(&task);
    if (!claimed)
        return;
    // The task leaves the list below, while its own event is still being raised.
    std::shared_ptr<Merge2GameTask> keep;
    if (const auto found = std::ranges::find(_tasks, claimed, &std::shared_ptr<Merge2GameTask>::get);
        found != _tasks.end())
        keep = *found;

    // The row's action, OnTaskFinished and the claim's announcement all happen while the task is
    // still in the list, so listeners can still find it through GetTaskById.
    RunTaskAction(task, task.GetConfig().ActionFinish);
    OnTaskFinished(*claimed);
    AnnounceClaim(task);
    // Once the count has reached its target, further claims leave it alone.
    if (!_progress->IsCompleted())
        _progress->Change(1);
    // Has to come before RunTasks, which counts free places by the size of the list: with one
    // place and the old task still there, no next task would be handed out.
    RemoveTask(task);
    RunTasks();
    // Saved last, so that the save holds the next task and the new count.
    _saves->SaveToCloud();
}

void Merge2TaskSystem::RemoveTask(GameTask& task) {
    task.OnCompleted.Remove(this, &Merge2TaskSystem::OnCompleteTask);
    task.OnFinished.Remove(this, &Merge2TaskSystem::OnFinishedTask);
    // The id alone is enough, because the list holds tasks of the current level only.
    const auto found =
        std::ranges::find_if(_tasks, [&task](const auto& open) { return open->GetId() == task.GetId(); });
    if (found != _tasks.end())
        _tasks.erase(found);
}

bool Merge2TaskSystem::Load(bool clearData) {
    const std::string text = Saves::GetSaveDataByKey(_keys->Merge2Tasks);
    if (clearData || text.empty())
        return true;
    Merge2GameTaskSaveData record;
    try {
        // The whole record is read before any task is added, so a broken text can't leave half a
        // list behind.
        record = FromJson<Merge2GameTaskSaveData>(text);
    } catch (const Error&) {
        // An unreadable record counts as no record: the load still succeeds, and RunTasks fills
        // the place later.
        return true;
    }
    for (const Merge2GameTaskData& saved : record.Items)
        RunTaskFromSave(saved);
    return true;
}

SaveData Merge2TaskSystem::GetData() {
    // The colleague is stored with each task, so the same face tells it after a load instead of a
    // new random one.
    Merge2GameTaskSaveData record;
    for (const auto& task : _tasks)
        record.Items.push_back({task->GetData(), task->CharacterID()});
    return Saves::Write(_keys->Merge2Tasks, record);
}

} // namespace tillside
