/*
 * Keeps the button hidden until the reset system reports the last level complete, then shows it; a
 * press opens GameResetWindow.
 */
#include "screens/prestige/game_reset_button.h"

#include "economy/prestige/game_reset_system.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class GameResetWindow;

REGISTER_COMPONENT(GameResetButton);

GameResetButton::GameResetButton() = default;

void GameResetButton::Init(WindowsSystem& windows) {
    MainWindowButton::Init(windows);
    if (_resetSystem)
        _resetSystem->OnLastLevelCompleted.Add(this, &GameResetButton::Show);
    SetActive(false);
}

void GameResetButton::Show() {
    // Only the subscription made in Init leads here, so _resetSystem is set, and one report is
    // enough.
    _resetSystem->OnLastLevelCompleted.Remove(this, &GameResetButton::Show);
    SetActive(true);
}

void GameResetButton::OnPressedButton() {
    GetWindows().OpenWindow<GameResetWindow>();
}

} // namespace tillside
