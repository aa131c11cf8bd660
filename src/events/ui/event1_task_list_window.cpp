#include "events/ui/event1_task_list_window.h"

#include "core/balance/level_tables.h"
#include "core/balance/rows/upgrade_rows.h"
#include "core/text/pretty_print.h"
#include "events/ui/event_level_progress_view.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/level_tasks.h"
#include "progression/tasks/views/task_list_item.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(Event1TaskListWindow);

Event1TaskListWindow::Event1TaskListWindow() = default;

void Event1TaskListWindow::Init() {
    TaskWindowBase::Init();
    _levelProgressView->Init();
}

void Event1TaskListWindow::UpdateLocalization() {
    _levelProgressView->UpdateLocalization();
    TaskWindowBase::UpdateLocalization();
}

void Event1TaskListWindow::Open(const WindowParams& params) {
    for (GameTask* task : _tasks->GetTasks()) {
        if (!task->IsFinished())
            UpdateTasks(*task);
    }
    OnCardsChanged();
    TaskWindowBase::Open(params);
}

std::string Event1TaskListWindow::GetItemName(int itemId) const {
    return PrettyPrint::ToLocalized("ITEM_NAME_" + std::to_string(itemId));
}

// A festival has one place, so its upgrades need no location.
const ProfitUpgradesConfig* Event1TaskListWindow::FindUpgrade(int upgradeId) const {
    const auto found = std::ranges::find(_tables->ProfitUpgrades, upgradeId, &ProfitUpgradesConfig::Id);
    return found == _tables->ProfitUpgrades.end() ? nullptr : &*found;
}

void Event1TaskListWindow::OnCardsChanged() {
    _taskContainer->SetActive(
        std::ranges::any_of(GetItems(), [](const TaskListItem* card) { return card->GetTask() != nullptr; }));
}

} // namespace tillside
