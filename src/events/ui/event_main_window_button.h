#pragma once

#include "screens/hud/main_window_button.h"

namespace tillside {

class GameEventSystem;
class WindowsSystem;

// A button of an event level's HUD: by its kind, the way out of the event or its leaderboard.
class EventMainWindowButton final : public MainWindowButton {
public:
    EventMainWindowButton();

    void UpdateLocalization() override {}

protected:
    void OnPressedButton() override;

private:
    Inject<GameEventSystem> _events{this};
    Inject<WindowsSystem> _windows{this};
};

} // namespace tillside
