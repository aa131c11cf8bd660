#pragma once

#include "screens/hud/main_window_button.h"

namespace tillside {

class GameBalanceConfigs;
class LevelSystem;

// The HUD button of the rooms' cards, which nothing locks once their location is reached.
class MainWindowItemCardsButton final : public MainWindowButton {
public:
    MainWindowItemCardsButton();

    using MainWindowButton::SetActive;
    void SetActive(bool value, ElementLook look) override;

private:
    Inject<LevelSystem> _levelSystem{this};
    Inject<GameBalanceConfigs> _balance{this};
};

} // namespace tillside
