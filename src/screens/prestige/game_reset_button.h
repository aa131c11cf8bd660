#pragma once

#include "screens/hud/main_window_button.h"

namespace tillside {

class GameResetSystem;

// The HUD button that offers the prestige reset. It appears when the last location's tasks are done.
class GameResetButton final : public MainWindowButton {
public:
    GameResetButton();

    void Init(WindowsSystem& windows) override;
    // The HUD's rules of unlocking don't apply to it.
    using MainWindowButton::SetActive;
    void SetActive(bool, ElementLook) override {}

protected:
    void OnPressedButton() override;

private:
    void Show();

    InjectOptional<GameResetSystem> _resetSystem{this}; // a level without the reset never shows the button
};

} // namespace tillside
