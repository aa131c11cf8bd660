/*
 * Photographs the piggy bank partly filled, its info window, and the bank when full.
 */
#include "core/bus/app_event_provider.h"
#include "core/state/game_flags.h"
#include "pictures/pictures.h"
#include "store/piggy_bank/piggy_bank_system.h"

namespace tillside {

TEST_F(Pictures, PiggyBank) {
    Start();
    game.Get<GameFlags>().Set(GameFlag::PiggyBankUnlocked, FlagScope::Global);
    game.GoToLevel(1);
    // Fifteen purchases are announced on the event bus without buying anything, which puts
    // something in the bank for the first pictures.
    for (int upgrade = 0; upgrade < 15; ++upgrade)
        AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::BuyUpgrade, 1);
    game.RunFor(0.5f);
    game.Tap("MainWindow/Corner/PiggyBank");
    game.WaitFor("PiggyBankWindow");
    game.Screenshot("PiggyBankWindow");

    game.Tap("PiggyBankWindow/Info");
    game.WaitFor("PiggyBankInfoWindow");
    game.Screenshot("PiggyBankInfoWindow");
    game.Tap("PiggyBankInfoWindow/Close");
    game.WaitUntilGone("PiggyBankInfoWindow");
    game.Tap("PiggyBankWindow/Close");
    game.WaitUntilGone("PiggyBankWindow");

    // Fills the bank directly, after its window has gone, so the HUD's button is seen full before
    // the window is opened again.
    game.Get<PiggyBankSystem>().FillIn();
    game.RunFor(0.5f);
    game.Screenshot("PiggyBankFullOnTheHud");
    game.Tap("MainWindow/Corner/PiggyBank");
    game.WaitFor("PiggyBankWindow");
    game.Screenshot("PiggyBankWindowFull");
}

} // namespace tillside
