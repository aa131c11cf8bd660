/*
 * Turns game events into progress on tasks. An event reaches OnTaskAction, which picks the tasks
 * of its kind, and IncrementTasks adds what GainOf makes of the arguments. A newly created task
 * goes through CheckIfComplete instead, which looks at what the player already has. InitGameLogic
 * hooks up both paths. The derived system adds only the hiding of the task container until the
 * tutorial flag is set.
 */
#include "progression/tasks/game_task_logic_system.h"

#include "core/bus/event_args.h"
#include "core/state/game_flags.h"
#include "core/state/item_data.h"
#include "economy/ports/level_rooms.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/level_tasks.h"
#include "progression/tasks/task_reports.h"
#include "progression/tasks/views/task_list_window.h"
#include "ui/windows/windows_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tillside {

namespace {

// What an event is about: a room, a currency or an upgrade.
int SubjectOf(const EventArgs& args) {
    return args.GetInt(0, -1);
}

// Tasks count at the precision of a float.
float AmountOf(const EventArgs& args) {
    // Casting a double beyond the range of a float is undefined behaviour, so the amount is
    // clamped first.
    constexpr double Largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(args.GetDouble(1), -Largest, Largest));
}

// What an event of the task's kind adds to it; nothing when it is about something else.
std::optional<double> GainOf(const GameTask& task, const EventArgs& args) {
    const auto ifSameSubject = [&](double gain) {
        return SubjectOf(args) == task.GetParam1() ? std::optional(gain) : std::nullopt;
    };
    switch (task.GetType()) {
    case GameEvents::ReachItem:
    case GameEvents::CollectCurrency:
    case GameEvents::SpendCurrency: return ifSameSubject(AmountOf(args));
    case GameEvents::BuyUpgrade: return ifSameSubject(1);
    // Whole units, and at least one: 2.7 counts as 2 and 0.4 as 1.
    case GameEvents::SellItem: return ifSameSubject(std::max(1.0f, std::trunc(AmountOf(args))));
    // Here the first argument is the amount and not a subject; the fallback of -1 counts as 1.
    case GameEvents::ReachAllItems: return std::max(1, SubjectOf(args));
    default: return 1;
    }
}

} // namespace

BaseTaskLogicSystem::BaseTaskLogicSystem() = default;

void BaseTaskLogicSystem::InitGameLogic() {
    _tasks->OnTasksCreated.Add(this, &BaseTaskLogicSystem::CheckIfComplete);
    _tasks->OnTasksAction.Add(this, &BaseTaskLogicSystem::OnTaskAction);
}

void BaseTaskLogicSystem::OnTaskAction(GameEvents kind, const EventArgs& args) {
    // Gathered first, so the walk over the task list is over before counting wakes any listener.
    std::vector<GameTask*> ofKind;
    for (GameTask* task : _tasks->GetTasks()) {
        if (task->GetType() == kind)
            ofKind.push_back(task);
    }
    IncrementTasks(ofKind, args);
}

void BaseTaskLogicSystem::IncrementTasks(const std::vector<GameTask*>& tasks, const EventArgs& args) {
    for (GameTask* task : tasks) {
        if (task->GetCurrentCount() == 0)
            ReportTask(GameEvents::TaskStart, *task);
        if (const std::optional<double> gain = GainOf(*task, args))
            task->Increment(*gain);
    }
}

void BaseTaskLogicSystem::CheckIfComplete(GameTask& task) {
    switch (task.GetType()) {
    case GameEvents::ReachItem:
        // An absolute level, not a gain: a task that needs 5 of an item at level 7 gets 7 and
        // completes.
        if (const ItemData* item = _items->GetItemData(task.GetParam1()))
            task.SetValue(item->GetLevel());
        break;
    case GameEvents::ReachAllItems: task.SetValue(_items->GetItemsLevelSum()); break;
    case GameEvents::ServeVisitors:
    case GameEvents::SellItem:
        // No earlier total is looked up for these, so only the count the task already carries can
        // complete it.
        if (task.GetProgress() >= 1)
            task.Complete();
        break;
    case GameEvents::BuyUpgrade:
        if (_upgrades->IsUpgradeBought(task.GetParam1()))
            task.Increment(1);
        break;
    default: break;
    }
}

GameTaskLogicSystem::GameTaskLogicSystem() = default;

void GameTaskLogicSystem::InitSceneObjects() {
    auto* window = _windows->GetWindow<TaskListWindow>();
    if (!window || _flags->Has(GameFlag::TutorialFinished))
        return;
    window->HideTaskContainer();
    // Reached only when the container has just been hidden, so OnFlagSet uses the window without
    // testing it again.
    _flags->OnFlagSet.Add(this, &GameTaskLogicSystem::OnFlagSet);
}

void GameTaskLogicSystem::OnFlagSet(GameFlag flag) {
    if (flag != GameFlag::TutorialFinished)
        return;
    _flags->OnFlagSet.Remove(this, &GameTaskLogicSystem::OnFlagSet);
    _windows->GetWindow<TaskListWindow>()->ShowTaskContainer();
}

} // namespace tillside
