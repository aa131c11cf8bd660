#pragma once

#include "progression/tasks/views/task_window_base.h"
#include "progression/tutorial/ports/task_cards.h"

namespace tillside {

class LevelProgressUi;
struct LevelTables;

// The task panel of the main game: the cards, and the bar of the whole location. The first location has only the bar.
class TaskListWindow final : public TaskWindowBase, public ITaskListWindow {
public:
    WINDOW(TaskWindowBase, ITaskListWindow)

    TaskListWindow();

    void Init() override;
    void Open(const WindowParams& params) override;

    // The cards and the bar together.
    void ShowTaskContainer() override;
    void HideTaskContainer();

    TaskCard GetTaskCard(int taskId) const override;
    std::string GetItemName(int itemId) const override;

    FIELDS(TaskWindowBase, _showTaskContainer)

private:
    const ProfitUpgradesConfig* FindUpgrade(int upgradeId) const override;
    void OnCardsChanged() override;

    void ShowCards(bool shown);
    bool HoldsAnyTask() const;

    Inject<LevelSystem> _levels{this};
    Inject<LevelTables> _tables{this};

    Ref<Node> _taskContainer{this, "Cards"};
    Ref<LevelProgressUi> _levelProgress{this, "LevelProgress"};
    // Whether the cards are there as soon as it opens.
    bool _showTaskContainer = true;
};

} // namespace tillside
