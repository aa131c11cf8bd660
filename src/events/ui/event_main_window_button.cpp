#include "events/ui/event_main_window_button.h"

#include "events/framework/game_event_system.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class Event1LeaderboardsWindow;

REGISTER_COMPONENT(EventMainWindowButton);

EventMainWindowButton::EventMainWindowButton() = default;

void EventMainWindowButton::OnPressedButton() {
    MainWindowButton::OnPressedButton();
    switch (GetType()) {
    case GamePlayElement::EventLeaveButton: _events->LeaveFromEvent(); break;
    case GamePlayElement::Event1LeaderboardButton: _windows->OpenWindow<Event1LeaderboardsWindow>(); break;
    default: break;
    }
}

} // namespace tillside
