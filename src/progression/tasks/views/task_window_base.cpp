/*
 * Deals running tasks to a fixed set of cards and handles the presses on them. An announced task
 * leads to UpdateTasks, which gives free cards to tasks that have none and subscribes to each
 * dealt task; tasks beyond the number of cards wait until one is freed. From then on the task's
 * own events redraw its card. A press on a completed task frees the card, grants the task by
 * finishing it and raises OnTaskRemove.
 */
#include "progression/tasks/views/task_window_base.h"

#include "core/balance/rows/upgrade_rows.h"
#include "core/state/item_data.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "economy/ports/level_rooms.h"
#include "economy/ports/resource_flights.h"
#include "engine/base/strings.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/hints/tasks_tutorial_system.h"
#include "progression/tasks/level_tasks.h"
#include "progression/tasks/views/task_list_item.h"
#include "screens/cards/card_looks.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"

namespace tillside {

namespace {

constexpr int RewardScatter = 20;

} // namespace

TaskWindowBase::TaskWindowBase() = default;

void TaskWindowBase::Init() {
    _tasks->OnTasksCreated.Add(this, &TaskWindowBase::UpdateTasks);
    for (TaskListItem* card : _items) {
        card->Init();
        card->ButtonPressed.Add(this, &TaskWindowBase::OnTaskButtonPressed);
    }
    BaseWindow::Init();
}

void TaskWindowBase::UpdateLocalization() {
    for (TaskListItem* card : _items) {
        const GameTask* task = card->GetTask();
        // Free cards get an empty sentence but still the claim label, because SetTask doesn't set
        // that label later.
        card->UpdateLocalization(task ? GetTaskText(*task) : "", PrettyPrint::ToLocalized("COLLECT"));
    }
    BaseWindow::UpdateLocalization();
}

void TaskWindowBase::ResetGameLogic() {
    // Listeners are dropped with the level's state, so those who want these events have to
    // subscribe again.
    OnTaskComplete.Clear();
    OnTaskRemove.Clear();
    for (TaskListItem* card : _items)
        card->Clear();
    BaseWindow::ResetGameLogic();
}

TaskListItem* TaskWindowBase::GetTaskItem(const GameTask& task) const {
    for (TaskListItem* card : _items) {
        if (card->GetTask() == &task)
            return card;
    }
    return nullptr;
}

TaskListItem* TaskWindowBase::GetTaskItem(int taskId) const {
    // The id leads to the running task, and the task to its card; either search may fail and give
    // null.
    const GameTask* task = FindPointerBy(_tasks->GetTasks(), &GameTask::GetId, taskId);
    return task ? GetTaskItem(*task) : nullptr;
}

BaseButton* TaskWindowBase::GetTutorialButton(int taskId) {
    if (const TaskListItem* card = GetTaskItem(taskId))
        return &card->GetButton();
    return _items.empty() ? nullptr : &_items.front()->GetButton();
}

void TaskWindowBase::UpdateTasks(GameTask& task) {
    // A free card takes the first task in the list without a card, which need not be the announced
    // one. Announcing a task twice doesn't deal it twice: its card is found and redrawn.
    for (TaskListItem* card : _items) {
        if (card->GetTask() == &task) {
            Redraw(*card);
        } else if (!card->GetTask()) {
            if (GameTask* waiting = FindTaskWithoutCard())
                Deal(*waiting, *card);
        }
    }
    OnCardsChanged();
}

void TaskWindowBase::UpdateTask(const GameTask& task) {
    if (TaskListItem* card = GetTaskItem(task))
        card->Show();
}

GameTask* TaskWindowBase::FindTaskWithoutCard() const {
    for (GameTask* task : _tasks->GetTasks()) {
        if (!GetTaskItem(*task))
            return task;
    }
    return nullptr;
}

void TaskWindowBase::Deal(GameTask& task, TaskListItem& card) {
    // The card needs its task before Redraw, since the completion handler finds the card through
    // the task.
    card.SetTask(task, GetTaskText(task));
    task.OnUpdated.Add(this, &TaskWindowBase::OnTaskUpdated);
    task.OnCompleted.Add(this, &TaskWindowBase::OnTaskCompleted);
    Redraw(card);
}

void TaskWindowBase::Redraw(TaskListItem& card) {
    card.Show();
    // A task that was completed before it was dealt won't raise its event for this card, so the
    // handler is called directly. Repeated redraws raise OnTaskComplete again, and listeners must
    // cope with that.
    if (card.GetTask()->IsCompleted())
        OnTaskCompleted(*card.GetTask());
}

void TaskWindowBase::OnTaskUpdated(GameTask& task) {
    if (TaskListItem* card = GetTaskItem(task))
        card->RedrawProgress();
}

void TaskWindowBase::OnTaskCompleted(GameTask& task) {
    if (TaskListItem* card = GetTaskItem(task)) {
        card->ShowCompleteTask();
        OnTaskComplete(*card);
    }
}

void TaskWindowBase::OnTaskButtonPressed(TaskListItem& card) {
    GameTask* task = card.GetTask();
    if (!task)
        return;
    if (task->IsCompleted()) {
        Claim(*task, card);
    } else {
        _windows->CloseAllWindows();
        _hints->FollowTask(*task);
    }
    OnCardsChanged();
}

void TaskWindowBase::Claim(GameTask& task, TaskListItem& card) {
    // The card is freed before Finish, so a task that follows can be dealt to it at once. Clearing
    // hides the card but leaves its button in place, and the rewards still take their start from
    // there.
    card.Clear();
    FlyRewards(task, card);
    // Unsubscribed before Finish, so that finishing the task can't call back into this window
    // through these two events.
    task.OnUpdated.RemoveAll(this);
    task.OnCompleted.RemoveAll(this);
    task.Finish();
    PlaySound(GameSoundType::ClaimTaskReward);
    // The card may hold the next task by now, so listeners should look at its state rather than
    // assume it is free.
    OnTaskRemove(card);
}

void TaskWindowBase::FlyRewards(const GameTask& task, const TaskListItem& card) {
    const std::vector<Reward>& rewards = task.GetConfig().Rewards;
    // One reward of character cards cancels the flight of all the others too: coins next to such
    // cards don't fly either.
    if (FindBy(rewards, &Reward::Type, GameParamType::CharacterCards))
        return;
    const ResourceFlight flight{.Position = card.GetButton().GetNode().GetWorldRect().Center(),
                                .RandomOffset = RewardScatter};
    for (const Reward& reward : rewards)
        _resourceBubbles->SpawnResourceBubble(reward.Type, reward.Amount, flight);
}

std::string TaskWindowBase::GetTaskText(const GameTask& task) const {
    switch (task.GetType()) {
    case GameEvents::ReachItem:
    case GameEvents::SellItem: return GetItemText(task);
    case GameEvents::BuyUpgrade: {
        const ProfitUpgradesConfig* upgrade = FindUpgrade(task.GetParam1());
        return upgrade ? Highlight(GetUpgradeText(*upgrade), _highlightColor, {"{", "}"}) : "";
    }
    default: return PrettyPrint::ToLocalized(task.GetConfig().Token);
    }
}

std::string TaskWindowBase::GetItemText(const GameTask& task) const {
    const ItemData* item = _itemsFactory->GetItemData(task.GetParam1());
    if (!item)
        return "";
    std::string_view token = "SELL_PRODUCT";
    // An unbuilt item with a needed count of 1 reads as BUY_ITEM. The same item with a count of
    // 25, or one already built, reads as REACH_ITEM.
    if (task.GetType() == GameEvents::ReachItem)
        token = !item->IsBuilt() && task.GetNeedCount() <= 1 ? "BUY_ITEM" : "REACH_ITEM";
    return ReplaceAll(PrettyPrint::ToLocalized(token), "$1", GetItemName(item->GetId()));
}

std::string TaskWindowBase::GetUpgradeText(const ProfitUpgradesConfig& upgrade) const {
    std::string title = PrettyPrint::ToLocalized(upgrade.Token);
    // Titles of these first two types have a single "%" to fill, while the rest use "%1" and "%2".
    if (upgrade.Type == UpgradesConfigType::AddCustomer)
        return ReplaceAll(title, "%", PrettyPrint::ToCountString(upgrade.Count));
    if (upgrade.Type == UpgradesConfigType::HireWorker)
        return ReplaceAll(title, "%", CharacterName(upgrade.Param1));

    const std::string boosted =
        upgrade.Param3 > 0 ? GetItemName(upgrade.Param3) : PrettyPrint::ToLocalized("PROFIT_ALL_ITEMS");
    // With Param2 = 3 and Param3 = 0, "%1" becomes the count string of 3 and "%2" the phrase for
    // all items. The finished title then goes into the "$1" of the purchase sentence.
    title = ReplaceAll(ReplaceAll(title, "%1", PrettyPrint::ToCountString(upgrade.Param2)), "%2", boosted);
    return ReplaceAll(PrettyPrint::ToLocalized("BUY_PROFIT_UPGRADE"), "$1", title);
}

} // namespace tillside
