/*
 * Drives the store and the payment window by taps on named nodes, and waits for a window to come
 * or go before the next tap relies on it. The last two functions change the level's economy
 * directly through its systems, and tap only to open the upgrades.
 */
#include "support/store.h"

#include "core/balance/rows/upgrade_rows.h"
#include "core/state/game_param.h"
#include "core/state/item_data.h"
#include "economy/currency/currency_system.h"
#include "economy/income/calculation_system.h"
#include "economy/ports/level_rooms.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "ui/windows/windows_system.h"

namespace tillside {

void OpenStore(GameDriver& game, const std::string& tab) {
    game.Tap("MainWindow/Store");
    game.WaitFor("StoreWindow");
    SelectStoreTab(game, tab);
}

void SelectStoreTab(GameDriver& game, const std::string& tab) {
    // The tab is a node's name: "Gems" taps StoreWindow/Navigation/Gems.
    game.Tap("StoreWindow/Navigation/" + tab);
    game.RunFor(0.5f);
}

void CloseStore(GameDriver& game) {
    game.Tap("StoreWindow/Close");
    game.WaitUntilGone("StoreWindow");
}

void StartPayment(GameDriver& game, std::string_view button) {
    game.Tap(button);
    game.WaitFor("ConfirmPurchaseWindow");
}

void AnswerPayment(GameDriver& game, const std::string& answer) {
    game.Tap("ConfirmPurchaseWindow/" + answer);
    game.WaitUntilGone("ConfirmPurchaseWindow");
}

void Pay(GameDriver& game, std::string_view button) {
    StartPayment(game, button);
    AnswerPayment(game, "Confirm");
}

void BuildFirstRoom(GameDriver& game) {
    auto& rooms = game.Get<IItemsFactory>();
    rooms.Upgrade(*rooms.GetItemsData().front());
    game.Get<ICalculationSystem>().UpdateIncome();
}

void ShowCurrencyOffer(GameDriver& game) {
    game.GoToLevel(2);
    BuildFirstRoom(game);

    // For what the cheap upgrades lack, the offer would cost too little to be made.
    auto& upgrades = game.Get<IProfitUpgradesSystem>();
    // Upgrades below 1000 are applied directly, without a purchase window; one at exactly 1000
    // stays.
    for (const ProfitUpgradesConfig* upgrade : upgrades.GetUpgrades()) {
        if (upgrade->Price < 1000)
            upgrades.UseUpgrade(*upgrade);
    }
    game.RunFor(1);
    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(1);
    // Emptied only after both waits, since the room built above brings in coins while the game
    // runs.
    game.Get<ICurrencySystem>().Soft()->SetValue(0);

    game.WaitFor("MainWindow/Upgrades");
    game.Tap("MainWindow/Upgrades");
    game.RunFor(2);
}

} // namespace tillside
