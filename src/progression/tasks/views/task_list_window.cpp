/*
 * Adds the location's bar to the dealt cards and decides when the card container is visible.
 * Changes to that visibility go through ShowCards, which keeps the container hidden in locations
 * before FirstLevelWithTaskCards whatever the caller asks.
 */
#include "progression/tasks/views/task_list_window.h"

#include "core/balance/level_tables.h"
#include "core/balance/rows/upgrade_rows.h"
#include "core/loading/level_system.h"
#include "core/text/pretty_print.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/level_tasks.h"
#include "progression/tasks/views/level_progress_ui.h"
#include "progression/tasks/views/task_list_item.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(TaskListWindow);

TaskListWindow::TaskListWindow() = default;

void TaskListWindow::Init() {
    TaskWindowBase::Init();
    _levelProgress->Init();
}

void TaskListWindow::Open(const WindowParams& params) {
    // Tasks may exist before the window opens, so they are dealt here as well as on their
    // announcement.
    for (GameTask* task : _tasks->GetTasks()) {
        if (!task->IsFinished())
            UpdateTasks(*task);
    }
    // Each UpdateTasks above ends in OnCardsChanged, which may show the container, so the opening
    // setting has to be applied after the loop.
    ShowCards(_showTaskContainer && HoldsAnyTask());
    TaskWindowBase::Open(params);
}

void TaskListWindow::ShowTaskContainer() {
    _levelProgress->SetActive(true);
    ShowCards(true);
}

void TaskListWindow::HideTaskContainer() {
    _levelProgress->SetActive(false);
    ShowCards(false);
}

ITaskListWindow::TaskCard TaskListWindow::GetTaskCard(int taskId) const {
    const TaskListItem* card = GetTaskItem(taskId);
    return card ? TaskCard{&card->GetNode(), &card->GetButton()} : TaskCard{};
}

std::string TaskListWindow::GetItemName(int itemId) const {
    return PrettyPrint::ToLocalized("ITEM_NAME_" + std::to_string(itemId));
}

const ProfitUpgradesConfig* TaskListWindow::FindUpgrade(int upgradeId) const {
    for (const ProfitUpgradesConfig& upgrade : _tables->ProfitUpgrades) {
        // The id alone doesn't decide: the row must also belong to the current location.
        if (upgrade.Id == upgradeId && upgrade.LocationId == _levels->GetLevelId())
            return &upgrade;
    }
    return nullptr;
}

void TaskListWindow::OnCardsChanged() {
    // Claiming the last task leaves all cards free, and the container disappears with it.
    ShowCards(HoldsAnyTask());
}

void TaskListWindow::ShowCards(bool shown) {
    _taskContainer->SetActive(shown && _levels->GetLevelId() >= FirstLevelWithTaskCards);
}

bool TaskListWindow::HoldsAnyTask() const {
    return std::ranges::any_of(GetItems(), [](const TaskListItem* card) { return card->GetTask() != nullptr; });
}

} // namespace tillside
