/*
 * Overrides the lock of a HUD button by level: from the configured region on, that level included,
 * it is unlocked whatever the caller passes.
 */
#include "screens/hud/main_window_item_cards_button.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/loading/level_system.h"

namespace tillside {

REGISTER_COMPONENT(MainWindowItemCardsButton);

MainWindowItemCardsButton::MainWindowItemCardsButton() = default;

void MainWindowItemCardsButton::SetActive(bool value, ElementLook look) {
    // Past the threshold only Hide is taken over from the look.
    if (_levelSystem->GetLevelId() >= _balance->MainGame().ItemsCardsUnlockRegion)
        MainWindowButton::SetActive(true, {.Hide = look.Hide});
    else
        MainWindowButton::SetActive(value, look);
}

} // namespace tillside
