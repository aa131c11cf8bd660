/*
 * Pictures the windows where rooms, cards, worker slots and profit are upgraded. The tests first
 * give the currency or cards that a window is to show, then open it by a tap or through
 * WindowsSystem, wait for it and take the picture. Some go on to buy or to close a window, and the
 * later picture then shows the result.
 */
#include "core/state/game_param.h"
#include "core/vocabulary/characters.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/character_slots.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "pictures/pictures.h"
#include "screens/ports/detail_windows.h"
#include "ui/windows/windows_system.h"
#include "world/items/items_card_system.h"

namespace tillside {

// Declared outside the unnamed namespace below, because a declaration inside it would name new
// types instead of the real windows.
class ItemsCardsUpgradeWindow;
class ProfitUpgradesWindow;
class SecondaryUpgradesWindow;
class SelectSlotCharacterWindow;

namespace {

TEST_F(Pictures, RoomPopups) {
    Start();
    game.RunFor(1);
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, 600, GetRewardPlace::Cheats);
    game.Tap("LemonadeBubble");
    game.WaitFor("ItemUnlockWindow");
    game.Screenshot("ItemUnlockWindow");
    game.Tap("ItemUnlockWindow/Unlock");
    game.RunFor(1);

    game.Tap("Lemonade/Station1/Unpack");
    game.RunFor(1);
    // The same bubble that led to ItemUnlockWindow leads to ItemUpgradeWindow now that the room is
    // unlocked and its station unpacked.
    game.Tap("LemonadeBubble");
    game.WaitFor("ItemUpgradeWindow");
    // The pixel is worked out from the button's node, which is why the wait for the window has to
    // come first.
    game.Hold(game.PixelOf(game.Find("ItemUpgradeWindow/Upgrade")), 2);
    game.RunFor(1);
    game.Screenshot("ItemUpgradeWindow");
}

TEST_F(Pictures, ItemCardUpgrades) {
    Start();
    game.GoToLevel(2);
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Tokens, 500, GetRewardPlace::Cheats);
    game.Get<ItemsCardSystem>().AddItemCards(2, 12);
    game.Get<ItemsCardSystem>().AddItemCards(4, 1);
    // Opened after the tokens and cards were given, so the window starts out with them.
    game.Get<WindowsSystem>().OpenWindow<ItemsCardsUpgradeWindow>();
    game.WaitFor("ItemsCardsUpgradeWindow");
    game.Screenshot("ItemsCardsUpgradeWindow");
}

TEST_F(Pictures, SlotCandidates) {
    Start();
    // Opens the window for slot 1 with the given role and closes it again, so that the next call
    // begins without it.
    const auto show = [this](CharacterCardType role, std::string_view picture) {
        game.Get<WindowsSystem>().OpenWindow<SelectSlotCharacterWindow>({.SlotId = 1, .Role = role});
        game.WaitFor("SelectSlotCharacterWindow");
        game.Screenshot(picture);
        game.Tap("SelectSlotCharacterWindow/Close");
        game.WaitUntilGone("SelectSlotCharacterWindow");
    };
    for (const int card : {3, 4, 5, 7})
        game.Get<ICharacterCardSystem>().AddCards(card, 1, GetRewardPlace::Cheats);
    auto& slots = game.Get<IWorkerSlotsSystem>();
    slots.UnblockSlot();
    // Character 3 is one of the cards added above. It goes into slot 1, the slot that show opens
    // the window for.
    slots.TrySetWorker(*game.Get<ICharacterCardFactory>().GetById(3), 1);
    show(CharacterCardType::WorkerGirl, "SelectSlotCharacterWindow");
    show(CharacterCardType::ManagerGirl, "SelectSlotCharacterWindow-nobody");
}

TEST_F(Pictures, ProfitUpgrades) {
    Start();
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, 120, GetRewardPlace::Cheats);
    game.Get<WindowsSystem>().OpenWindow<ProfitUpgradesWindow>();
    game.WaitFor("ProfitUpgradesWindow");
    // Until the balance has counted up, it reads less than the prices that it pays for.
    game.RunFor(2);
    game.Screenshot("ProfitUpgradesWindow");
}

TEST_F(Pictures, ProfitUpgradesWithOffer) {
    Start();
    game.GoToLevel(2);
    game.Get<ICharacterCardSystem>().AddCards(3, 1, GetRewardPlace::Cheats);
    auto& upgrades = game.Get<IProfitUpgradesSystem>();
    // The list is asked for again on each turn, so the loop moves on as purchases change its
    // front. It stops at the first front upgrade that costs 1000 or more; the table must have one,
    // since front() needs a list that is not empty.
    while (upgrades.GetUpgrades().front()->Price < 1000)
        upgrades.UseUpgrade(*upgrades.GetUpgrades().front());
    game.Get<ICurrencySystem>().Income()->SetValue(5);
    game.Get<WindowsSystem>().OpenWindow<ProfitUpgradesWindow>();
    // Waits for the offer inside the window, not just for the window, since the offer is what this
    // picture is about.
    game.WaitFor("ProfitUpgradesWindow/BuyOffer");
    game.RunFor(2);
    game.Screenshot("ProfitUpgradesWindow-offer");
}

TEST_F(Pictures, AllProfitUpgradesBought) {
    Start();
    game.Get<ICharacterCardSystem>().AddCards(2, 1, GetRewardPlace::Cheats);
    auto& upgrades = game.Get<IProfitUpgradesSystem>();
    for (const ProfitUpgradesConfig* upgrade : upgrades.GetUpgrades())
        upgrades.UseUpgrade(*upgrade);
    game.Get<WindowsSystem>().OpenWindow<ProfitUpgradesWindow>();
    game.WaitFor("ProfitUpgradesWindow");
    game.Screenshot("ProfitUpgradesWindow-all-bought");
}

TEST_F(Pictures, SecondaryUpgrades) {
    Start();
    game.Get<ICurrencySystem>().AddHardCurrencyValue(100, GetRewardPlace::Cheats);
    game.Get<WindowsSystem>().OpenWindow<SecondaryUpgradesWindow>();
    game.WaitFor("SecondaryUpgradesWindow");
    game.Tap("SecondaryUpgradesWindow/MaxOfflineTime/Open");
    game.WaitFor("SecondaryUpgradesInfoWindow");
    game.Tap("SecondaryUpgradesInfoWindow/Buy");
    game.RunFor(1);
    // Taken a second after the purchase, so it shows the window as the purchase leaves it.
    game.Screenshot("SecondaryUpgradesInfoWindow");
    game.Tap("SecondaryUpgradesInfoWindow/Close");
    game.WaitUntilGone("SecondaryUpgradesInfoWindow");
    // Taken last, when the info window is gone and the upgrade has been bought.
    game.Screenshot("SecondaryUpgradesWindow");
}

} // namespace
} // namespace tillside
