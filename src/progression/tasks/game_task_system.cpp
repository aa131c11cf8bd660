/*
 * Hands out a location's task rows by rising id and counts the claims. _currentTask holds the id
 * of the next row and _progress the number claimed, so the two have to agree; CheckForTasksFix
 * adjusts them before RunTasks, because GetNextRow looks its row up by that id. InitGameLogic must
 * come first, as it collects the rows and creates the parameters that the other methods use.
 */
#include "progression/tasks/game_task_system.h"

#include "core/balance/level_tables.h"
#include "core/balance/save_keys.h"
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_progress_factory.h"
#include "core/tools/find.h"
#include "engine/storage/preferences.h"
#include "online/saves/save_system.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr int TaskProgressId = 1;
constexpr int FirstTaskId = 1;
constexpr int TasksAtOnce = 1;

template <class List, class Field>
int HighestOf(const List& items, Field id) {
    // The result is dereferenced, so the list must not be empty; CheckForTasksFix tests both lists
    // before it calls this.
    return std::invoke(id, *std::ranges::max_element(items, {}, id));
}

} // namespace

GameTaskSystem::GameTaskSystem() = default;

void GameTaskSystem::InitGameLogic() {
    for (const TaskConfig& row : _tables->Tasks) {
        // Kept as pointers into the table, whose rows must stay where they are while this system
        // uses them.
        if (row.Region == _levels->GetLevelId())
            _rows.push_back(&row);
    }

    constexpr auto Owner = GameParamOwnerType::GameTaskSystem;
    _currentTask = &_params->CreateParam(Owner, GameParamType::CurrentTask, FirstTaskId, {.Redraw = true});
    _maxTasks = &_params->CreateParam(Owner, GameParamType::MaxTasks, TasksAtOnce, {.Redraw = true});
    _randomTaskNumber = &_params->CreateParam(Owner, GameParamType::RandomTaskNumber, 1);
    _progress = &_progresses->CreateProgress(GameProgressOwnerType::GameTaskSystem, GameParamType::TaskProgress, 0,
                                             {.Id = TaskProgressId, .Save = true, .ResetIfExist = true});
    UpdateTarget();
}

void GameTaskSystem::InitNewLevelLogic() {
    _preferences->DeleteKey(_keys->Tasks);
    _preferences->Flush();
    UpdateTarget();
    _progress->Reset();
    _currentTask->SetValue(FirstTaskId);
    _randomTaskNumber->SetValue(1);
    ClearTasks();
}

void GameTaskSystem::InitSceneObjects() {
    UpdateTarget();
    CheckForTasksFix();
    RunTasks();
    ReopenUnfinishedProgress();
    if (_flags->Has(GameFlag::RandomTasksUnlocked))
        ScaleSoftCurrencyTasks();
    OnSaveLoad();
}

int GameTaskSystem::GetMaxTasks() const {
    return _maxTasks->GetIntValue();
}

const TaskConfig* GameTaskSystem::GetNextRow() const {
    return FindPointerBy(_rows, &TaskConfig::ID, _currentTask->GetIntValue());
}

void GameTaskSystem::AdvanceChain() {
    _currentTask->Change(1);
}

const TaskConfig* GameTaskSystem::FindRowOf(const GameTaskData& saved) const {
    // The region is compared first, as a task saved in another location may carry an id that
    // exists here too.
    return saved.Region == _levels->GetLevelId() ? FindPointerBy(_rows, &TaskConfig::ID, saved.Id) : nullptr;
}

void GameTaskSystem::OnClaimed() {
    if (_progress->IsCompleted())
        return;
    _progress->Change(1);
    _saves->SaveToCloud();
}

void GameTaskSystem::UpdateTarget() {
    _progress->SetTarget(static_cast<double>(_rows.size()));
}

void GameTaskSystem::CheckForTasksFix() {
    if (_rows.empty())
        return;
    if (!GetTasks().empty()) {
        // Running tasks outweigh the saved numbers: with 4 as the highest id, the next is 5 and 3
        // count as claimed.
        const int running = HighestOf(GetTasks(), &GameTask::GetId);
        _currentTask->SetValue(running + 1);
        _progress->SetCurrent(running - 1);
        return;
    }

    const int last = HighestOf(_rows, &TaskConfig::ID);
    const int next = _currentTask->GetIntValue();
    const double claimed = _progress->GetCurrentValue();
    if (next > last + 1 || next < FirstTaskId) {
        if (claimed > 1 && claimed <= last) {
            _currentTask->SetValue(std::min<double>(claimed + 2, last));
        } else {
            // The claims give no usable place here, so the chain goes on at its last row: with 10
            // as the last id, the next is 10 and 9 count as claimed.
            _currentTask->SetValue(last);
            _progress->SetCurrent(last - 1);
        }
    } else if (next == last + 1 && claimed > 1 && claimed < last) {
        // The id is past the last row, yet no task is running and claims are missing: with last
        // 10, next 11 and 7 claimed, the next becomes 8.
        _currentTask->SetValue(claimed + 1);
    }
}

void GameTaskSystem::ReopenUnfinishedProgress() {
    const double claimed = _progress->GetCurrentValue();
    // Rows added since the save can leave a completed progress short of its target. It is reset
    // and given its count back, since OnClaimed ignores claims on a completed one.
    if (claimed < _progress->GetTargetValue())
        _progress->Reset().SetCurrent(claimed);
}

void GameTaskSystem::ScaleSoftCurrencyTasks() {
    for (GameTask* task : GetTasks()) {
        // Scaled from the row's count and not from the present need, so a second pass doesn't
        // compound: a count of 500 at number 3 gives 1500.
        if (task->GetType() == GameEvents::CollectCurrency && GameParamType(task->GetParam1()) == GameParamType::Soft)
            task->SetNeedValue(_randomTaskNumber->GetValue() * task->GetConfig().Count);
        OnTasksCreated(*task);
    }
}

} // namespace tillside
