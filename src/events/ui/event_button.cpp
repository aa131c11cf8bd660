/*
 * Keeps the HUD's event button in step with the event to display. Init hides it and waits for the
 * GameEventAvailable flag, or for server data if the flag is already set. UpdateState then picks
 * the event, sets the icon and shows the button, and from there the event's time updates drive
 * Redraw. A press opens the event window.
 */
#include "events/ui/event_button.h"

#include "core/resources/game_resources.h"
#include "core/state/game_flags.h"
#include "core/text/pretty_print.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "events/framework/game_event_system.h"
#include "screens/ports/event_window.h"
#include "ui/windows/windows_system.h"

namespace tillside {

REGISTER_COMPONENT(EventButton);

namespace {

// Whether an event is over and has rewards to collect.
bool RewardsAreDue(const GameEventWrapper& event) {
    // A finished event with no milestone reached but one leaderboard reward is due; a running
    // event never is, whatever it has earned.
    return event.GetStatus() != EventStatus::EventIsRunning &&
           (event.MilestoneId() > 0 || event.LeaderboardRewardsCount() >= 1);
}

} // namespace

EventButton::EventButton() = default;

void EventButton::Init(WindowsSystem& windows) {
    BaseGamePlayElement::Init(windows);
    GetNode().SetActive(false);
    if (_flags->Has(GameFlag::GameEventAvailable)) {
        Follow();
        _events->OnServerDataLoadingFinish.Add(this, &EventButton::UpdateState);
    } else {
        // Until the flag is set the button listens to nothing else.
        _flags->OnFlagSet.Add(this, &EventButton::OnFlagSet);
    }
}

void EventButton::SetActive(bool value, ElementLook look) {
    // Without an event to show, a request to show the button is turned into hiding it.
    BaseGamePlayElement::SetActive(value && _eventWrapper, look);
}

void EventButton::OnFlagSet(GameFlag flag) {
    if (flag != GameFlag::GameEventAvailable)
        return;
    // Removed at the first match, so Follow cannot subscribe a second time.
    _flags->OnFlagSet.Remove(this, &EventButton::OnFlagSet);
    Follow();
    UpdateState();
}

void EventButton::Follow() {
    _events->OnStatusChanged.Add(this, &EventButton::UpdateState);
}

// Once shown, the button stays: it follows whichever event the schedule puts forward.
void EventButton::UpdateState() {
    // With no current event the button keeps its last look.
    if (!_events->CurrentEvent())
        return;
    GameEventWrapper* event = _events->GetEventWrapperToDisplay();
    // The old subscription goes before the new one is made. Status changes often bring the same
    // event back, and without this it would call Redraw twice for each update.
    if (_eventWrapper)
        _eventWrapper->OnTimeUpdate.Remove(this, &EventButton::Redraw);
    _eventWrapper = event;
    const GameEventBalanceBase& balance = event->Balance();
    _mainImage->SetSprite(_resources->GetSprite(GetWindows().IsPortrait() ? balance.ButtonIconSpriteName
                                                                          : balance.WindowBannerSpriteName));
    GetNode().SetActive(true);
    event->OnTimeUpdate.Add(this, &EventButton::Redraw);
    Redraw();
}

void EventButton::Redraw() {
    if (!_eventWrapper)
        return;
    const GameEventWrapper& event = *_eventWrapper;
    const bool due = RewardsAreDue(event);
    // Waiting rewards take precedence: the mark replaces the time field.
    _rewardsIcon->SetActive(due);
    if (due) {
        _leftTimeField->SetActive(false);
        return;
    }
    double seconds = 0;
    switch (event.GetStatus()) {
    case EventStatus::NoEvent:
    // Before the start the time counts down to it; while the event runs, to its end.
    case EventStatus::AfterEventAwait: seconds = event.GetTimeToEventStart(); break;
    case EventStatus::EventIsRunning: seconds = event.GetTimeToEventEnd(); break;
    case EventStatus::EventFinished: return;
    }
    // Without a schedule there is no time to tell.
    const bool shown = event.HasSchedule() && seconds >= 0;
    _leftTimeField->SetActive(shown);
    if (shown)
        _timeText->SetText(
            PrettyPrint::ToTimeStr(seconds, {.MaxValuesCount = 2, .PrintZeros = true, .PrintSuffix = true}));
}

void EventButton::OnPressedButton() {
    GetWindows().OpenWindow<EventWindow>({});
}

} // namespace tillside
