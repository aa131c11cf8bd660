#pragma once

#include "progression/tasks/views/task_window_base.h"

namespace tillside {

class EventLevelProgressView;
struct LevelTables;

// The task cards of an event's level, over the coins that it has gathered towards its next milestone.
class EventTaskListWindow : public TaskWindowBase {
public:
    WINDOW(TaskWindowBase)

    EventTaskListWindow();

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

class Event1TaskListWindow final : public EventTaskListWindow {
public:
    WINDOW(EventTaskListWindow)
};

class Event2TaskListWindow final : public EventTaskListWindow {
public:
    WINDOW(EventTaskListWindow)
};

} // namespace tillside
