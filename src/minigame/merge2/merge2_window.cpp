/*
 * Runs the rounds of the merge game around one card and one flag. Start spends a ticket and sets
 * Merge2GameIsAvailable; claiming the completed task on the card removes it again. UpdateTasks
 * decides which task the card holds, and Redraw derives the card's place, the backdrop and the
 * start button from the flag and that task. UpdateTasks therefore runs before Redraw wherever both
 * are needed.
 */
#include "minigame/merge2/merge2_window.h"

#include "core/resources/game_resources.h"
#include "core/state/game_flags.h"
#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/resource_flights.h"
#include "engine/effects/clip_player.h"
#include "minigame/merge2/merge2_task_list_item.h"
#include "minigame/merge2/merge2_task_system.h"
#include "ui/buttons/base_button.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(Merge2Window);

namespace {

constexpr double TicketsPerRound = 1;
// Where the card rests while a round runs, and where it waits out of sight.
constexpr Vec2 CardShown{0, -50};
constexpr Vec2 CardHidden{0, -700};
constexpr int RewardScatter = 20;

// Goods that a claim hands out elsewhere, whose icons don't fly.
bool IsGrantedElsewhere(const Reward& reward) {
    using enum GameParamType;
    return reward.Type == Box1 || reward.Type == TaskBox || reward.Type == CharacterCards;
}

} // namespace

Merge2Window::Merge2Window() = default;

void Merge2Window::Init() {
    // This subscription stays while the window is closed, so a task created meanwhile still
    // reaches the card. The other two task events are heard only between Open and Close.
    _tasks->OnTasksCreated.Add(this, &Merge2Window::OnTaskEvent);
    _merge2TaskListItem->Init();
    _merge2TaskListItem->ButtonPressed.Add(this, &Merge2Window::OnTaskButtonPressed);
    _startMiniGameButton->SetCallback({this, &Merge2Window::OnStartButtonPressed});
    BaseWindow::Init();
}

void Merge2Window::Open(const WindowParams& params) {
    // Comes before Redraw, which asks the card's task whether the backdrop has to be up.
    UpdateTasks(nullptr);
    Redraw(/*withAnimation=*/false);
    _tasks->OnTasksCompleted.Add(this, &Merge2Window::OnTaskEvent);
    _tasks->OnTaskFinished.Add(this, &Merge2Window::OnTaskEvent);
    BaseWindow::Open(params);
}

void Merge2Window::Close() {
    BaseWindow::Close();
    _tasks->OnTasksCompleted.Remove(this, &Merge2Window::OnTaskEvent);
    _tasks->OnTaskFinished.Remove(this, &Merge2Window::OnTaskEvent);
}

void Merge2Window::ResetGameLogic() {
    _merge2TaskListItem->Clear();
    BaseWindow::ResetGameLogic();
}

void Merge2Window::UpdateLocalization() {
    const Merge2GameTask* task = _merge2TaskListItem->GetTask();
    _merge2TaskListItem->UpdateLocalization(task ? GetTaskText(*task) : "");
    // Kept in a field because Redraw builds the start button's label from it.
    _ticketsStr = PrettyPrint::ToLocalized("MINI_GAME_TICKETS");
    BaseWindow::UpdateLocalization();
}

BaseButton* Merge2Window::GetTutorialButton(int /*value*/) {
    return &_merge2TaskListItem->GetButton();
}

void Merge2Window::Redraw(bool withAnimation) {
    const bool running = _flags->Has(GameFlag::Merge2GameIsAvailable);
    // The clips bring the card in or out. Without them the card is put straight at its resting
    // place, with its scale set too, so the result doesn't depend on where it stood before.
    if (withAnimation) {
        _animation->Play(running ? _showAnimName : _hideAnimName);
    } else {
        Node& card = _merge2TaskListItem->GetNode();
        card.SetAnchoredPosition(running ? CardShown : CardHidden);
        card.SetScale(1);
    }

    if (running) {
        const Merge2GameTask* task = _merge2TaskListItem->GetTask();
        // During a round the board lies open until the task is completed; then the backdrop covers
        // it while the claim is awaited.
        _blockBack->SetActive(task && task->IsCompleted());
        _startMiniGameButton->SetInteractable(false);
    } else {
        _blockBack->SetActive(true);
        _startMiniGameButton->SetInteractable(
            _currencySystem->IsEnoughCurrency(GameParamType::MiniGameTickets, TicketsPerRound));
    }
    // The cast drops a fraction, so 2.7 tickets show as 2. The label gives the price first and the
    // amount held second.
    const int tickets = static_cast<int>(_currencySystem->GetCurrencyValue(GameParamType::MiniGameTickets));
    _startMiniGameButton->SetText(fmt::format("{} {}/{}", _ticketsStr, TicketsPerRound, tickets));
}

// Relies on Redraw, which enables the button only between rounds and when the tickets suffice;
// neither is checked again here.
void Merge2Window::OnStartButtonPressed() {
    _currencySystem->SpendCurrency(GameParamType::MiniGameTickets, TicketsPerRound, SpendCurrencyPlace::MiniGame);
    _flags->Set(GameFlag::Merge2GameIsAvailable, FlagScope::Global);
    UpdateTasks(nullptr);
    Redraw(/*withAnimation=*/true);
}

// Null means that no particular task caused the update, as on opening the window or starting a
// round.
void Merge2Window::UpdateTasks(Merge2GameTask* gameTask) {
    Merge2TaskListItem& card = *_merge2TaskListItem;
    // An unfinished task keeps the card. If the card shows task 5 and the event is about task 7,
    // task 5 is merely checked again; an event about task 5 passes on its own object.
    if (Merge2GameTask* shown = card.GetTask(); shown && !shown->IsFinished()) {
        card.Show();
        CheckTaskIfCompleted(gameTask && gameTask->GetId() == shown->GetId() ? *gameTask : *shown);
        return;
    }

    Merge2GameTask* task = FirstOpenTask();
    if (!task) {
        // CheckTaskIfCompleted switches the card on again once there is an open task to show.
        card.SetActive(false);
        return;
    }
    const TaskConfig& row = task->GetConfig();
    card.SetTask(*task, _resources->GetSprite(row.Sprite), GetTaskText(*task),
                 _resources->GetAvatarSprite(task->CharacterID()));
    // Between rounds the new task is put on the card without showing it; Start calls UpdateTasks
    // again, which then does.
    if (_flags->Has(GameFlag::Merge2GameIsAvailable))
        card.Show();
    CheckTaskIfCompleted(*task);
}

void Merge2Window::CheckTaskIfCompleted(Merge2GameTask& task) {
    Merge2TaskListItem& card = *_merge2TaskListItem;
    if (task.IsCompleted()) {
        card.ShowCompleteTask();
        return;
    }
    if (!card.IsActive())
        card.SetActive(true);
    // The same task comes through here many times, on opening, starting and task events. Removing
    // the handler first keeps it subscribed once, so one completion gives one redraw.
    task.OnCompleted.Remove(this, &Merge2Window::OnTaskCompleted);
    task.OnCompleted.Add(this, &Merge2Window::OnTaskCompleted);
}

// The flag is still set at this point, so Redraw plays the show clip and raises the backdrop over
// the board.
void Merge2Window::OnTaskCompleted(GameTask& /*task*/) {
    _merge2TaskListItem->ShowCompleteTask();
    Redraw(/*withAnimation=*/true);
}

void Merge2Window::OnTaskButtonPressed(Merge2TaskListItem& item) {
    // An open task waits: the round goes on, and its ticket with it.
    Merge2GameTask* task = item.GetTask();
    if (!task || !task->IsCompleted())
        return;

    // Removed before Finish, so that an update set off by the claim already sees the round as over
    // and doesn't show the next task's card.
    _flags->Remove(GameFlag::Merge2GameIsAvailable, FlagScope::Global);
    const std::vector<Reward>& rewards = task->GetConfig().Rewards;
    // A single reward of those types holds back the icons of the whole list, not just its own.
    if (std::ranges::none_of(rewards, IsGrantedElsewhere)) {
        const Vec2 from = item.GetButton().GetNode().GetAnchoredPosition();
        for (const Reward& reward : rewards)
            _bubbles->SpawnResourceBubble(reward.Type, reward.Amount,
                                          {.Position = from, .Target = {}, .RandomOffset = RewardScatter});
    }
    task->OnCompleted.Remove(this, &Merge2Window::OnTaskCompleted);
    // Cleared first, so that the next task can take the card as the claim hands it out.
    item.ShowCompleteTask();
    item.Clear();
    task->Finish();
    // Comes last, when the flag is gone: it plays the hide clip and offers the start button again
    // if a ticket is left.
    Redraw(/*withAnimation=*/true);
}

// The order of the task list decides. A completed task that hasn't been claimed still counts as
// open, so it comes back on the card after the window is reopened.
Merge2GameTask* Merge2Window::FirstOpenTask() const {
    for (const auto& task : _tasks->GetTasks()) {
        if (!task->IsFinished())
            return task.get();
    }
    return nullptr;
}

std::string Merge2Window::GetTaskText(const Merge2GameTask& task) const {
    return PrettyPrint::ToLocalized(task.GetConfig().Token);
}

} // namespace tillside
