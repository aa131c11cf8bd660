#pragma once

#include "progression/tasks/views/task_window_base.h"

namespace tillside {

class EventLevelProgressView;
struct LevelTables;

// The task cards of a festival's level, over the coins that it has gathered towards its next milestone.
class Event1TaskListWindow final : public TaskWindowBase {
public:
    WINDOW(TaskWindowBase)

    Event1TaskListWindow();

    void Init() override;
    void UpdateLocalization() override;
    void Open(const WindowParams& params) override;

    std::string GetItemName(int itemId) const override;

private:
    const ProfitUpgradesConfig* FindUpgrade(int upgradeId) const override;
    void OnCardsChanged() override;

    Inject<LevelTables> _tables{this};
    Ref<Node> _taskContainer{this, "Cards"};
    Ref<EventLevelProgressView> _levelProgressView{this, "Milestones"};
};

} // namespace tillside
