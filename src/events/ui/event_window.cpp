/*
 * Shows one event at a time, held in _eventWrapper. Open chooses the event, draws what is known at
 * once and subscribes; the message and the time follow with the event's time updates, and the
 * prize of the player's place may wait for a leaderboard answer. The level policy and the event's
 * status decide the button's action, which is kept in _action until OnAction carries it out. Both
 * ways of closing unsubscribe and let go of the event.
 */
#include "events/ui/event_window.h"

#include "core/loading/level_policy.h"
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/cards/character_cards_factory.h"
#include "engine/base/strings.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "events/framework/game_event_system.h"
#include "events/framework/leaderboard_system.h"
#include "events/ui/event_reward_views.h"
#include "ui/buttons/base_button.h"
#include "ui/ports/badge_factory.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

class WaitingWindow;

REGISTER_COMPONENT(EventWindow);

namespace {

// What buttons say is dimmed a little, as on every other button.
constexpr std::string_view Dim = "<alpha=#65>";

std::string TimeText(double seconds) {
    return PrettyPrint::ToTimeStr(seconds, {.MaxValuesCount = 2, .PrintZeros = true, .PrintSuffix = true});
}

std::string WithTime(std::string_view token, std::string_view placeholder, double seconds) {
    return ReplaceAll(PrettyPrint::ToLocalized(token), placeholder, TimeText(seconds));
}

} // namespace

EventWindow::EventWindow() = default;

void EventWindow::Init() {
    Node& content = _mailStonesScroll->GetContent();
    // The order found is taken as the milestones' order: tile 0 shows row 0.
    _mileStonesItems = content.FindAllBelow<EventMileStoneItem>();
    _rewardBlocks = content.FindAllBelow<EventRewardsBlockView>();
    for (EventRewardsBlockView* block : _rewardBlocks)
        block->Init();
    _leaderboardRewards = _leaderboardRewardsContainer->FindAllBelow<LeaderboardRewardItem>();
    _windowActionButton->SetCallback({this, &EventWindow::OnAction});
    BaseWindow::Init();
}

void EventWindow::UpdateLocalization() {
    _rewardsBoxTile->SetText(PrettyPrint::ToLocalized("REWARDS"));
    for (EventMileStoneItem* tile : _mileStonesItems)
        tile->UpdateLocale();
    // Translation can come while no event is followed, and then there is no title to fetch.
    if (_eventWrapper)
        _titleText->SetText(PrettyPrint::ToLocalized(_eventWrapper->Balance().TitleToken));
    BaseWindow::UpdateLocalization();
}

// An id in the parameters wins, and its lookup is returned as it is, with no fallback to the other
// two choices. CanOpen and Open both ask here, so they settle on the same event as long as the
// events' state doesn't change in between.
GameEventWrapper* EventWindow::Choose(const WindowParams& params) const {
    const EventWindowParams* chosen = params.Find<EventWindow>();
    if (chosen && chosen->EventId)
        return _events->GetEventWrapper(*chosen->EventId);
    // Inside an event's level, the window is that event's, whichever other one runs beside it.
    if (_policy->PlaysLiveEvent && _events->CurrentEvent())
        return _events->CurrentEvent();
    return _events->GetEventWrapperToDisplay();
}

bool EventWindow::CanOpen(const WindowParams& params) {
    const GameEventWrapper* event = Choose(params);
    // Open uses the chosen event without a null check, and RedrawMsg takes the largest milestone
    // id, which needs at least one row. This test upholds both.
    return event && !event->GetRewards().empty() && BaseWindow::CanOpen(params);
}

void EventWindow::Open(const WindowParams& params) {
    // The event has to be set first, as the redraws below read it. OnOpenRedraw comes before
    // RedrawRewardsState because it resets the tiles to not reached and switches on the ones in
    // use, which the other then relies on.
    Follow(Choose(params));
    OnOpenRedraw();
    RedrawRewardsState();
    RedrawArrows();
    RedrawButton();
    // The message and the time come with the event's next second.
    _eventWindowMsgText->SetText("");
    _leftTimeContainer->SetActive(false);
    _mailStonesScroll->OnValueChanged.Add(this, &EventWindow::RedrawArrows);
    _events->OnChangedMilestoneId.Add(this, &EventWindow::RedrawRewardsState);
    _events->OnServerDataLoadingStart.Add(this, &EventWindow::OnServerDataLoadingStart);
    _events->OnServerDataLoadingFinish.Add(this, &EventWindow::OnServerDataLoadingFinish);
    BaseWindow::Open(params);
}

void EventWindow::OnOpened() {
    BaseWindow::OnOpened();
    // Left until the window is open, since it may send a request to the server. OnOpenRedraw has
    // hidden the prize until then.
    RedrawLeaderboardRewards();
}

void EventWindow::Close() {
    Unsubscribe();
    BaseWindow::Close();
}

void EventWindow::ForceClose() {
    Unsubscribe();
    BaseWindow::ForceClose();
}

// A closed window hears nothing more: a late answer finds nobody.
void EventWindow::Unsubscribe() {
    // Clears the event along with its time subscription; the null checks in RedrawRewardsState and
    // OnLeaderboard count on that.
    Follow(nullptr);
    _mailStonesScroll->OnValueChanged.Remove(this, &EventWindow::RedrawArrows);
    _events->OnChangedMilestoneId.Remove(this, &EventWindow::RedrawRewardsState);
    _events->OnServerDataLoadingStart.Remove(this, &EventWindow::OnServerDataLoadingStart);
    _events->OnServerDataLoadingFinish.Remove(this, &EventWindow::OnServerDataLoadingFinish);
    // This handler and the next are added while an answer is awaited, not by Open, so a window
    // closed in between has to drop them here.
    _events->OnRewardsCollected.Remove(this, &EventWindow::OnEventRewardsCollected);
    _leaderboard->OnDataUpdate.Remove(this, &EventWindow::OnLeaderboard);
}

// The one place that sets _eventWrapper, so that the time subscription always belongs to the event
// shown: it leaves the old event before joining the new. Null only detaches.
void EventWindow::Follow(GameEventWrapper* event) {
    if (_eventWrapper)
        _eventWrapper->OnTimeUpdate.Remove(this, &EventWindow::RedrawTime);
    _eventWrapper = event;
    if (event)
        event->OnTimeUpdate.Add(this, &EventWindow::RedrawTime);
}

void EventWindow::OnOpenRedraw() {
    _leaderboardRewardsContainer->SetActive(false);
    const GameEventWrapper& event = *_eventWrapper;
    const std::vector<EventRewardConfig>& rows = event.GetRewards();
    RedrawCard();
    _titleText->SetText(PrettyPrint::ToLocalized(event.Balance().TitleToken));
    _rewardsBoxTile->SetText(PrettyPrint::ToLocalized("REWARDS"));
    for (size_t index = 0; index < _mileStonesItems.size(); ++index) {
        EventMileStoneItem& tile = *_mileStonesItems[index];
        // Tiles in use form an unbroken run from the front. Rows beyond the last tile aren't
        // shown.
        tile.GetNode().SetActive(index < rows.size());
        if (index < rows.size())
            tile.Init(rows[index]);
    }
    // Has to come after the tiles are filled, since a block asks them whether they hold a
    // milestone.
    for (EventRewardsBlockView* block : _rewardBlocks)
        block->GetNode().SetActive(block->IsExistActiveMileStone());
    // Back to the first milestone; the vertical position is kept.
    _mailStonesScroll->SetNormalizedPosition({0, _mailStonesScroll->GetNormalizedPosition().Y});
    _bannerImage->SetSprite(_resources->GetSprite(event.Balance().WindowBannerSpriteName));
}

// The last milestone may be a character, shown apart; one that this level's cards don't know is left out.
void EventWindow::RedrawCard() {
    const std::vector<EventRewardConfig>& rows = _eventWrapper->GetRewards();
    // The empty test goes first because back() needs a row.
    const bool card = !rows.empty() && rows.back().RewardData.Type == GameParamType::CharacterCards &&
                      _cards->GetById(rows.back().RewardData.Id) != nullptr;
    _characterCard->SetActive(card);
    if (card)
        _characterIcon->SetSprite(_resources->GetAvatarIconSprite(rows.back().RewardData.Id));
}

void EventWindow::RedrawRewardsState() {
    if (!_eventWrapper)
        return;
    const int reached = _eventWrapper->MilestoneId();
    for (size_t index = 0; index < _mileStonesItems.size(); ++index) {
        EventMileStoneItem& tile = *_mileStonesItems[index];
        // The tiles in use stand in front, so the first inactive one ends the search.
        if (!tile.GetNode().IsActiveSelf())
            break;
        // The milestone id serves as a count: at 2, tiles 0 and 1 are reached and tile 2 isn't.
        // Only a tile whose state changes is redrawn.
        const bool isReached = static_cast<int>(index) < reached;
        if (isReached != tile.IsItemReached)
            tile.Redraw(isReached);
    }
}

void EventWindow::RedrawArrows() {
    // Near an end counts as the end, so that a tile half a pixel out of sight doesn't light an arrow.
    constexpr float Slack = 0.1f;
    const float position = _mailStonesScroll->GetNormalizedPosition().X;
    // At 0.05 only the right arrow is lit, at 0.5 both, at 0.95 only the left.
    _leftArrowImage->SetColor(position > Slack ? _availableScrollCol : _notAvailableScrollCol);
    _rightArrowImage->SetColor(position < 1 - Slack ? _availableScrollCol : _notAvailableScrollCol);
}

void EventWindow::RedrawButton() {
    const GameEventWrapper& event = *_eventWrapper;
    // Inside the event's level the button leaves it whatever the status, so the switch below is
    // for windows opened elsewhere.
    if (_policy->PlaysLiveEvent) {
        if (event.GetStatus() != EventStatus::EventIsRunning) {
            // Once the event no longer runs, closing the window leaves the level too, by the same
            // handler as the button.
            if (BaseButton* close = GetCloseButton())
                close->SetCallback({this, &EventWindow::LeaveEvent});
        }
        _action = Action::Leave;
        _windowActionButton->SetText(std::string(Dim) + PrettyPrint::ToLocalized("EVENT_EXIT_LEVEL"));
        return;
    }
    switch (event.GetStatus()) {
    case EventStatus::AfterEventAwait:
        _action = Action::Collect;
        _windowActionButton->SetText(std::string(Dim) + PrettyPrint::ToLocalized("EVENT_COLLECT_REWARDS"));
        break;
    case EventStatus::EventIsRunning:
        _action = Action::Enter;
        _windowActionButton->SetText(std::string(Dim) + PrettyPrint::ToLocalized("EVENT_ENTER_LEVEL"));
        break;
    case EventStatus::NoEvent:
    case EventStatus::EventFinished: _action = Action::None; break;
    }
    // Set both ways, since a redraw after loading may find a status that needs the button back.
    _windowActionButton->GetNode().SetActive(_action != Action::None);
}

void EventWindow::RedrawTime() {
    // The message is redrawn with the time because it may hold a countdown itself, once all the
    // milestones are reached.
    RedrawMsg();
    const GameEventWrapper& event = *_eventWrapper;
    std::string text;
    // Without a schedule there is no time to tell.
    if (!event.HasSchedule()) {
    } else if (event.GetStatus() == EventStatus::EventIsRunning) {
        // With no time left the text stays empty, and that hides the timer below.
        if (const double end = event.GetTimeToEventEnd(); end > 0)
            text = WithTime("EVENT_LEFT_TIME", "%1", end);
    } else if (event.MilestoneId() <= 0) {
        // The time to the start is told only while no milestone is reached; an event that has
        // stopped with some reached shows no timer.
        if (const double start = event.GetTimeToEventStart(); start > 0)
            text = WithTime("EVENT_WAIT_TIME", "%1", start);
    }
    _untillEndText->SetText(text);
    _leftTimeContainer->SetActive(!text.empty());
}

void EventWindow::RedrawMsg() {
    const GameEventWrapper& event = *_eventWrapper;
    const GameEventBalanceBase& texts = event.Balance();
    std::string message;
    switch (event.GetStatus()) {
    case EventStatus::NoEvent: message = PrettyPrint::ToLocalized("EVENTS_COMING_SOON"); break;
    case EventStatus::EventIsRunning: {
        const auto& rows = event.GetRewards();
        // The largest id, not the last row, so the order of the rows doesn't matter. With ids 1 to
        // 5, milestone 4 still reads as unfinished, while 5 gives the message with the time left.
        const int last = std::ranges::max(rows, {}, &EventRewardConfig::Id).Id;
        message = event.MilestoneId() < last ? PrettyPrint::ToLocalized(texts.NotFinishedToken)
                                             : WithTime("EVENT_NOT_FINISHED_ALL REWARDS_REACHED_MSG", "%",
                                                        std::max(event.GetTimeToEventEnd(), 0.0));
        break;
    }
    case EventStatus::EventFinished: message = PrettyPrint::ToLocalized(texts.FinishedLeaveToken); break;
    case EventStatus::AfterEventAwait: message = PrettyPrint::ToLocalized(texts.FinishedToken); break;
    }
    _eventWindowMsgText->SetText(message);
}

void EventWindow::RedrawLeaderboardRewards() {
    if (!_eventWrapper) {
        _leaderboardRewardsContainer->SetActive(false);
        return;
    }
    _playerLeaderboardPositionIsRewarded = false;
    // While the event runs, the player's place comes from the server and OnLeaderboard draws the
    // prize. The handler is added before the request, so that even an immediate answer is heard.
    // In other states the event itself gives the prize, and an empty one hides the container.
    if (_eventWrapper->GetStatus() == EventStatus::EventIsRunning) {
        _leaderboard->OnDataUpdate.Add(this, &EventWindow::OnLeaderboard);
        _leaderboard->GetDataFromServer();
        return;
    }
    const std::vector<Reward> prize = _eventWrapper->GetRewardsForLeaderboardPosition();
    DrawResultEventRewards(prize, !prize.empty());
}

// A player outside the page, or without an answer, sees what the best place earns, greyed.
void EventWindow::OnLeaderboard(const std::optional<LeaderboardCommonData>& data) {
    // Each request is answered once: the handler goes before anything is drawn, and the next
    // request adds it again.
    _leaderboard->OnDataUpdate.Remove(this, &EventWindow::OnLeaderboard);
    if (!_eventWrapper)
        return;
    const std::vector<Reward> own =
        data ? _eventWrapper->GetRewardsForLeaderboardPosition(data->PlayerData.Position) : std::vector<Reward>();
    if (!own.empty())
        DrawResultEventRewards(own, true);
    else
        DrawResultEventRewards(_eventWrapper->GetRewardsForLeaderboardPosition(1), false);
}

void EventWindow::DrawResultEventRewards(const std::vector<Reward>& prize, bool own) {
    _playerLeaderboardPositionIsRewarded = own;
    if (prize.empty()) {
        _leaderboardRewardsContainer->SetActive(false);
        return;
    }
    for (size_t index = 0; index < _leaderboardRewards.size(); ++index) {
        LeaderboardRewardItem& tile = *_leaderboardRewards[index];
        tile.GetNode().SetActive(index < prize.size());
        if (index < prize.size())
            tile.Init(prize[index], !own);
    }
    _leaderboardRewardsContainer->SetActive(true);
}

void EventWindow::OnServerDataLoadingStart() {
    _windows->OpenWindow<WaitingWindow>();
}

void EventWindow::OnServerDataLoadingFinish() {
    // Closed before the checks below, so that the early return can't leave the waiting window up.
    _windows->CloseWindow<WaitingWindow>();
    // Loading may leave the followed event at NoEvent; the window then moves to the one the system
    // now calls actual. That may be null, hence the check that follows.
    if (_eventWrapper && _eventWrapper->GetStatus() == EventStatus::NoEvent)
        Follow(_events->GetActualEvent());
    // An event without milestones has nothing to show.
    if (!_eventWrapper || _eventWrapper->GetRewards().empty()) {
        ForceClose();
        return;
    }
    // The tiles are reset before they are marked, as in Open.
    OnOpenRedraw();
    RedrawRewardsState();
    RedrawButton();
    RedrawLeaderboardRewards();
}

void EventWindow::OnAction() {
    switch (_action) {
    case Action::Enter: _events->GoToEventScene(_eventWrapper->EventId()); break;
    case Action::Collect: CollectRewards(); break;
    case Action::Leave: LeaveEvent(); break;
    case Action::None: break;
    }
}

void EventWindow::CollectRewards() {
    // Disabled until the answer comes, so that a second press can't send a second claim.
    // OnEventRewardsCollected enables it for either result.
    _windowActionButton->SetInteractable(false);
    _events->OnRewardsCollected.Add(this, &EventWindow::OnEventRewardsCollected);
    _events->CollectRewards(_eventWrapper->EventId());
}

// A refused claim leaves the window as it was, to be tried again.
void EventWindow::OnEventRewardsCollected(bool success) {
    // Removed for a refusal too, as another try adds the handler again.
    _events->OnRewardsCollected.Remove(this, &EventWindow::OnEventRewardsCollected);
    _windowActionButton->SetInteractable(true);
    if (!success)
        return;
    PlaySound(GameSoundType::RewardReceive);
    _windows->CloseWindow(this);
    _badges->UpdateBadges(BadgeNotificationType::ManagerSlots);
}

void EventWindow::LeaveEvent() {
    _events->LeaveFromEvent();
}

} // namespace tillside
