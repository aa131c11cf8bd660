#pragma once

#include "ui/views/highlight.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameTask;
class IItemsFactory;
class IResourceBubbles;
class ITaskSystem;
class ITaskTutorialSystem;
class TaskListItem;
class WindowsSystem;
struct ProfitUpgradesConfig;

// The cards of a level's running tasks. A press claims a completed task, and asks for a hint on any other.
class TaskWindowBase : public BaseWindow {
public:
    WINDOW(BaseWindow)

    TaskWindowBase();

    // A card shows a completed task; its task was claimed, and it may hold the next one already.
    Event<TaskListItem&> OnTaskComplete;
    Event<TaskListItem&> OnTaskRemove;

    void Init() override;
    void UpdateLocalization() override;
    void ResetGameLogic() override;

    // The cards. A lookup gives null for a task that none shows, but the tutorial then gets the first card's button.
    const std::vector<Handle<TaskListItem>>& GetItems() const { return _items; }
    TaskListItem* GetTaskItem(const GameTask& task) const;
    TaskListItem* GetTaskItem(int taskId) const;
    BaseButton* GetTutorialButton(int taskId) override;

    // The first redraws the task's card and deals the tasks that have none. The second shows its card as in progress.
    void UpdateTasks(GameTask& task);
    void UpdateTask(const GameTask& task);

    // A task's sentence, which is empty when its room or its upgrade doesn't exist.
    std::string GetTaskText(const GameTask& task) const;
    virtual std::string GetItemName(int itemId) const = 0;

    FIELDS(BaseWindow, _highlightColor)

protected:
    virtual const ProfitUpgradesConfig* FindUpgrade(int upgradeId) const = 0;
    // After every deal and every press.
    virtual void OnCardsChanged() {}

    Inject<ITaskSystem> _tasks{this};

private:
    // Dealing.
    GameTask* FindTaskWithoutCard() const;
    void Deal(GameTask& task, TaskListItem& card);
    void Redraw(TaskListItem& card);
    void OnTaskUpdated(GameTask& task);
    void OnTaskCompleted(GameTask& task);

    // Pressing.
    void OnTaskButtonPressed(TaskListItem& card);
    void Claim(GameTask& task, TaskListItem& card);
    void FlyRewards(const GameTask& task, const TaskListItem& card);

    // Sentences.
    std::string GetItemText(const GameTask& task) const;
    std::string GetUpgradeText(const ProfitUpgradesConfig& upgrade) const;

    Inject<WindowsSystem> _windows{this};
    Inject<ITaskTutorialSystem> _hints{this};
    Inject<IResourceBubbles> _resourceBubbles{this};
    Inject<IItemsFactory> _itemsFactory{this};

    Refs<TaskListItem> _items{this, "."};
    // Of the words that an upgrade's title has in braces.
    std::string _highlightColor{DefaultHighlightColor};
};

} // namespace tillside
