/*
 * Routes a press on an event level's HUD button by the button's kind: one kind leaves the event,
 * both leaderboard kinds open the same window, and other kinds get only the base class's handling.
 */
#include "events/ui/event_main_window_button.h"

#include "events/framework/game_event_system.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class EventLeaderboardsWindow;

REGISTER_COMPONENT(EventMainWindowButton);

EventMainWindowButton::EventMainWindowButton() = default;

void EventMainWindowButton::OnPressedButton() {
    MainWindowButton::OnPressedButton();
    switch (GetType()) {
    case GamePlayElement::EventLeaveButton: _events->LeaveFromEvent(); break;
    // Each template's level holds its own.
    case GamePlayElement::Event1LeaderboardButton:
    case GamePlayElement::Event2LeaderboardButton: _windows->OpenWindow<EventLeaderboardsWindow>(); break;
    default: break;
    }
}

} // namespace tillside
