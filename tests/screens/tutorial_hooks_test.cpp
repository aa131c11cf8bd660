/*
 * Walks through purchases, boxes, outfits and slots by tapping the button that each window names
 * for the tutorial, and checks that this button really leads on. Hook asks a window for its button
 * by index and passes on null when there is none; TapHook waits for the window, requires a button
 * and taps it. The other steps, such as opening a window from the HUD, use plain taps.
 */
#include "core/state/game_flags.h"
#include "economy/cards/character_card_system.h"
#include "economy/inventory/inventory_system.h"
#include "screens/inventory/inventory_window.h"
#include "screens/ports/detail_windows.h"
#include "support/screen_play.h"
#include "support/store.h"

namespace tillside {

class SelectSlotCharacterWindow;

namespace {

// What the tutorial points at must be the button that leads on, so each step here taps just that.
class TutorialHooks : public ScreenPlay {
protected:
    void SetUp() override { game.Start(Offline()); }

    BaseButton* Hook(std::string_view window, int index = 0) {
        return game.Find<BaseWindow>(window).GetTutorialButton(index);
    }
    // A failed ASSERT leaves only this helper, and the test goes on after the call. The pause at
    // the end gives the windows time to open or close before the next step.
    void TapHook(std::string_view window, int index = 0) {
        game.WaitFor(window);
        ASSERT_NE(Hook(window, index), nullptr) << window;
        game.Tap(Hook(window, index)->GetNode());
        game.RunFor(0.8f);
    }
};

TEST_F(TutorialHooks, BuildAndUpgradeARoomAndMoveOn) {
    SetBalance(GameParamType::Soft, 1e9);
    game.Tap("LemonadeBubble");
    TapHook("ItemUnlockWindow");
    game.Tap("LemonadeBubble");
    TapHook("ItemUpgradeWindow");
    EXPECT_EQ(game.TextOf("ItemUpgradeWindow/Level"), "Level: 2");
    Dismiss("ItemUpgradeWindow", "Outside");

    game.Tap("MainWindow/Map");
    TapHook("ConfirmChangeLocationWindow");
    game.RunUntilPlaying();
    EXPECT_EQ(game.TextOf("MainWindow/Location"), "Location 2");
    EXPECT_EQ(Hook("ItemsCardsUpgradeWindow"),
              game.Find("ItemsCardsUpgradeWindow").FindNode("Upgrade")->Get<BaseButton>());
}

TEST_F(TutorialHooks, BuyAPerk) {
    GiveHard(100);
    game.Tap("MainWindow/Perks");
    // Indices on either side of the range must give null instead of reaching past the tiles.
    for (const int outOfRange : {-1, 5})
        EXPECT_EQ(Hook("SecondaryUpgradesWindow", outOfRange), nullptr);
    // Index 1 is the tile CashTipsValue, whose level is read at the end.
    TapHook("SecondaryUpgradesWindow", 1);
    TapHook("SecondaryUpgradesInfoWindow");
    Dismiss("SecondaryUpgradesInfoWindow");
    EXPECT_EQ(game.TextOf("SecondaryUpgradesWindow/CashTipsValue/Level"), "1");
}

TEST_F(TutorialHooks, OpenTheFreeBoxAndTapThroughEveryCard) {
    OpenStore(game, "Boxes");
    game.Tap("StoreWindow/Box1/Buy");
    TapHook("BoxInfoWindow");
    game.WaitFor("BoxOpeningWindow");
    // One fixed point, taken from the label of the hook, serves for every tap, whatever card is on
    // show.
    const Vec2 anywhere = game.PixelOf(*Hook("BoxOpeningWindow")->GetNode().FindNode("Label"));
    // Stops as soon as the window has gone. Forty taps at 0.4 seconds allow it about 16 seconds,
    // so a box that never closes fails the test instead of hanging it.
    for (int taps = 0; taps < 40 && game.IsShown("BoxOpeningWindow"); ++taps) {
        game.Tap(anywhere);
        game.RunFor(0.4f);
    }
    EXPECT_FALSE(game.IsShown("BoxOpeningWindow"));
    EXPECT_FALSE(game.Get<IInventorySystem>().GetAllItems().empty());
}

TEST_F(TutorialHooks, TurnToTheFirstPieceAndWearIt) {
    constexpr int PlainApron = 9;
    auto& window = *Windows().GetWindow<InventoryWindow>();
    auto& flags = game.Get<GameFlags>();
    TapToOpen("MainWindow/Outfit", "InventoryWindow");
    // Makes the game look as if the inventory tutorial were under way: not finished yet, and a
    // tutorial running.
    flags.Remove(GameFlag::InventoryTutorialFinished, FlagScope::Global);
    flags.Set(GameFlag::TutorialRunning, FlagScope::Level, false);
    window.TutorialCategoryFocus();
    EXPECT_EQ(Hook("InventoryWindow"), nullptr) << "nothing is owned";

    game.Get<IInventorySystem>().AddItem(PlainApron);
    // The focus has to be set again, since the first call was made with nothing to find. Only
    // index 0 then has a button.
    window.TutorialCategoryFocus();
    EXPECT_EQ(Hook("InventoryWindow", 1), nullptr);
    TapHook("InventoryWindow");
    TapHook("ItemInfoWindow");
    EXPECT_TRUE(game.Get<IInventorySystem>().GetAllItems().front()->Data.IsEquipped);
}

TEST_F(TutorialHooks, TheFirstCandidateForASlotIfThereIsOne) {
    Windows().OpenWindow<SelectSlotCharacterWindow>({1, CharacterCardType::WorkerGirl});
    game.WaitFor("SelectSlotCharacterWindow/NobodyFree");
    EXPECT_EQ(Hook("SelectSlotCharacterWindow"), nullptr);
    Dismiss("SelectSlotCharacterWindow");

    // The window was closed before the card is added and is opened anew, so that its list is built
    // with the candidate in it.
    game.Get<ICharacterCardSystem>().AddCards(3, 1, GetRewardPlace::Cheats);
    Windows().OpenWindow<SelectSlotCharacterWindow>({1, CharacterCardType::WorkerGirl});
    EXPECT_EQ(Hook("SelectSlotCharacterWindow"), &game.Find<BaseButton>("Character3/Select"));
}

} // namespace
} // namespace tillside
