/*
 * Shows the event level's task cards together with its milestone progress. The base window looks
 * after the cards; this code brings them up to date on opening, supplies item names and upgrade
 * rows, and hides the card container when no card has a task.
 */
#include "events/ui/event1_task_list_window.h"

#include "core/balance/level_tables.h"
#include "core/balance/rows/upgrade_rows.h"
#include "core/text/pretty_print.h"
#include "engine/base/log.h"
#include "events/ui/event_level_progress_view.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/level_tasks.h"
#include "progression/tasks/views/task_list_item.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(Event1TaskListWindow);
REGISTER_COMPONENT(Event2TaskListWindow);

EventTaskListWindow::EventTaskListWindow() = default;

void EventTaskListWindow::Init() {
    TaskWindowBase::Init();
    _levelProgressView->Init();
}

void EventTaskListWindow::UpdateLocalization() {
    _levelProgressView->UpdateLocalization();
    TaskWindowBase::UpdateLocalization();
}

void EventTaskListWindow::Open(const WindowParams& params) {
    for (GameTask* task : _tasks->GetTasks()) {
        if (!task->IsFinished())
            UpdateTasks(*task);
    }
    // Called before the base opens the window, so the container's visibility already matches the
    // cards.
    OnCardsChanged();
    TaskWindowBase::Open(params);
}

std::string EventTaskListWindow::GetItemName(int itemId) const {
    // Item 7 is looked up under ITEM_NAME_7.
    return PrettyPrint::ToLocalized("ITEM_NAME_" + std::to_string(itemId));
}

// A festival has one place, so its upgrades need no location.
const ProfitUpgradesConfig* EventTaskListWindow::FindUpgrade(int upgradeId) const {
    const auto found = std::ranges::find(_tables->ProfitUpgrades, upgradeId, &ProfitUpgradesConfig::Id);
    // An unknown id is logged and gives null, which callers must check.
    if (found == _tables->ProfitUpgrades.end()) {
        LogWarning("Upgrade with id = {0} not found!", upgradeId);
        return nullptr;
    }
    // Points into the table itself, so it holds only while that vector is unchanged.
    return &*found;
}

void EventTaskListWindow::OnCardsChanged() {
    // One card with a task is enough to show the container.
    _taskContainer->SetActive(
        std::ranges::any_of(GetItems(), [](const TaskListItem* card) { return card->GetTask() != nullptr; }));
}

} // namespace tillside
