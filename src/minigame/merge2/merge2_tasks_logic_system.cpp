/*
 * Feeds the board's events into the merge tasks and pays out a claimed one on the board. A created
 * task is checked against the objects already standing there, and later actions of its type raise
 * its count. The level in a ReachMergeItem task's first parameter serves twice: it decides which
 * merge counts, and it finds the object that the payment replaces.
 */
#include "minigame/merge2/merge2_tasks_logic_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/event_args.h"
#include "core/resources/game_resources.h"
#include "core/tools/find.h"
#include "minigame/merge2/merge2_task_system.h"
#include "progression/tasks/task_reports.h"

namespace tillside {

namespace {

// What an event without a whole number first counts as: no level.
constexpr int NoLevel = -1;

} // namespace

Merge2TasksLogicSystem::Merge2TasksLogicSystem() = default;

void Merge2TasksLogicSystem::InitGameLogic() {
    _tasks->OnTasksCreated.Add(this, &Merge2TasksLogicSystem::CheckIfComplete);
    _tasks->OnTasksAction.Add(this, &Merge2TasksLogicSystem::OnTaskAction);
    _tasks->OnTaskFinished.Add(this, &Merge2TasksLogicSystem::OnTaskFinished);
}

// The count is only raised to 1, so announcing the same task twice adds nothing.
void Merge2TasksLogicSystem::CheckIfComplete(Merge2GameTask& task) {
    if (task.GetType() != GameEvents::ReachMergeItem || !FindCellOfLevel(task.GetParam1()))
        return;
    // It may be announced again with more counted already.
    if (task.GetCurrentCount() < 1)
        task.SetValue(1);
}

void Merge2TasksLogicSystem::OnTaskAction(GameEvents eventType, const EventArgs& args) {
    // The matching tasks are gathered first, so that whatever Increment sets off can't disturb the
    // walk over GetTasks().
    std::vector<Merge2GameTask*> counted;
    for (const auto& task : _tasks->GetTasks()) {
        if (task->GetType() == eventType)
            counted.push_back(task.get());
    }
    IncrementTasks(counted, args);
}

void Merge2TasksLogicSystem::IncrementTasks(const std::vector<Merge2GameTask*>& tasks, const EventArgs& args) {
    const int first = args.IsNumber(0) ? args.GetInt(0) : NoLevel;
    for (Merge2GameTask* task : tasks) {
        if (task->GetCurrentCount() == 0)
            ReportTask(GameEvents::TaskStart, *task);
        if (task->GetType() == GameEvents::ReachMergeItem && task->GetParam1() != first)
            return;
        task->Increment(1);
    }
}

// A task with id 4 that asks for level 5 turns the first cell holding a level 5 object into the
// box row with ID 4. Without such a row, or with an invalid box, the object is still taken and the
// cell is left empty.
void Merge2TasksLogicSystem::OnTaskFinished(Merge2GameTask& task) {
    if (task.GetType() != GameEvents::ReachMergeItem)
        return;
    IMergeSlotView* cell = FindCellOfLevel(task.GetParam1());
    if (!cell)
        return;
    const Merge2BoxConfig* row = FindBy(_balance->MainGame().Merge2Boxes, &Merge2BoxConfig::ID, task.GetId());
    Merge2Content box = row ? _spawn->GenerateBoxData(*row) : nullptr;
    if (box && box->IsValid())
        cell->SetData(box, _resources->GetSprite(box->SpriteStr()));
    else
        cell->SetData(nullptr, {});
}

IMergeSlotView* Merge2TasksLogicSystem::FindCellOfLevel(int level) const {
    for (IMergeSlotView* cell : _board->GetAllSlots()) {
        if (cell->Data() && cell->Data()->GetLevel() == level)
            return cell;
    }
    return nullptr;
}

} // namespace tillside
