/*
 * Tests the windows where money, gems and cards turn into upgrades: the list of profit upgrades,
 * the tiles of secondary upgrades and their info popup, and the choice of a worker for a slot.
 * Balances are mostly set to the exact price or just short of it, so that a wrong charge or a
 * stale button shows at once. Purchases that the server has to confirm run in an online game with
 * faults set on its requests; the others run offline. Two checks, on bonus texts and on portrait
 * names, call plain functions.
 */
#include "core/balance/rows/asset_rows.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/tools/find.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/cards/character_slot_data.h"
#include "economy/ports/character_slots.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "economy/upgrades/secondary_upgrades_system.h"
#include "online/server/server_system.h"
#include "screens/cards/character_portrait.h"
#include "screens/inventory/inventory_window.h"
#include "screens/ports/detail_windows.h"
#include "screens/rooms/targeting_product_window.h"
#include "screens/slots/character_slot_ui_view.h"
#include "screens/slots/select_slot_character_window.h"
#include "screens/upgrades/profit_upgrade_line_view.h"
#include "screens/upgrades/profit_upgrades_window.h"
#include "screens/upgrades/secondary_upgrade_labels.h"
#include "screens/upgrades/secondary_upgrades_window.h"
#include "screens/widgets/animated_avatar_view.h"
#include "screens/widgets/video_player_ui_view.h"
#include "support/avatar_films.h"
#include "support/screen_play.h"

#include <gmock/gmock.h>

namespace tillside {
namespace {

using enum GameParamType;
using testing::EndsWith;

class ProfitUpgrades : public ScreenPlay {
protected:
    void OpenList() { TapToOpen("MainWindow/Upgrades", "ProfitUpgradesWindow"); }
    ProfitUpgradesWindow& Window() { return *Windows().GetWindow<ProfitUpgradesWindow>(); }
    // Applies every upgrade with a lower id without tapping for it, so that the given one becomes
    // the first still to be bought.
    void GrantAllBefore(int id) {
        // Nobody is new, so nobody is presented.
        for (const auto& card : game.Get<ICharacterCardFactory>().GetCards())
            card->Unlock();
        auto& upgrades = game.Get<IProfitUpgradesSystem>();
        for (const ProfitUpgradesConfig* upgrade : upgrades.GetUpgrades()) {
            if (upgrade->Id < id)
                upgrades.UseUpgrade(*upgrade);
        }
    }
    double Visitors() { return game.Get<GameParamFactory>().GetParamValue(GameParamOwnerType::SpawnSystem, Counter); }
};

TEST_F(ProfitUpgrades, AVisitorABoostAndAWorkerAreBoughtAndSurviveARestart) {
    game.Start(Offline());
    const Vec2 hudHome = game.PixelOf(game.Find("MainWindow/Upgrades"));
    // The exact prices of the three upgrades bought below, which is why the balance must end at 0.
    SetBalance(Soft, 25 + 150 + 80);
    OpenList();
    EXPECT_EQ(game.TextOf("Upgrade103/Name"), "Lemonade");
    EXPECT_FALSE(IsLive("Upgrade104/Buy"));
    game.Tap("Upgrade101/Buy");
    game.Step();
    game.Tap("Upgrade103/Buy");
    game.Tap("ProfitUpgradesWindow/Close");
    game.WaitUntilGone("ProfitUpgradesWindow");
    game.RunFor(1);
    // Two of the three are paid for and the money for the last is still there, so the badge has to
    // call the player back. It must be off once nothing more can be afforded.
    EXPECT_TRUE(game.IsShown("MainWindow/Upgrades/Badge"));

    OpenList();
    game.Tap("Upgrade102/Buy");
    // Upgrade 102 brings a worker, who is presented in a window over the list. The HUD has to be
    // back at its old place after that too.
    game.WaitFor("BoxCharacterPresentWindow");
    game.RunFor(2);
    game.Tap("BoxCharacterPresentWindow/Tap");
    game.WaitUntilGone("BoxCharacterPresentWindow");
    game.RunFor(1);
    EXPECT_EQ(game.PixelOf(game.Find("MainWindow/Upgrades")), hudHome);
    EXPECT_FALSE(game.IsShown("MainWindow/Upgrades/Badge"));
    EXPECT_EQ(Balance(Soft), 0);
    OpenList();
    EXPECT_FALSE(game.IsShown("Upgrade102"));

    game.Restart();
    // What was bought has to be there again after the restart, in each of its three forms: a
    // visitor, an active boost and a worker in a slot. The lines of the list stay away.
    EXPECT_EQ(Visitors(), 2);
    EXPECT_TRUE(game.Get<IBoostSystem>().GetBoostById(501)->IsActive());
    EXPECT_TRUE(game.Get<IWorkerSlotsSystem>().IsWorkerInAnySlot(2));
    for (const int id : {101, 102, 103})
        EXPECT_EQ(Window().GetUpgradeLine(id), nullptr) << id;
}

TEST_F(ProfitUpgrades, ALineInAnotherCurrencyCannotOverdrawIt) {
    game.Start(Offline());
    OpenList();
    // A copy, so that changing the currency leaves the table of the game as it is.
    ProfitUpgradesConfig forTokens = *Window().GetUpgradeLine(101)->GetConfig();
    forTokens.PriceType = Tokens;
    Window().GetUpgradeLine(101)->Init(forTokens);
    // The full price switches the button on, and the later drop to 1 token does not switch it off,
    // as the ASSERT requires. The tap thus reaches the purchase itself, which has to refuse and
    // then turn the button off.
    SetBalance(Tokens, forTokens.Price);
    SetBalance(Soft, 0);
    SetBalance(Tokens, 1);

    ASSERT_TRUE(IsLive("Upgrade101/Buy"));
    game.Tap("Upgrade101/Buy");
    EXPECT_EQ(Balance(Tokens), 1);
    EXPECT_FALSE(IsLive("Upgrade101/Buy"));
    EXPECT_FALSE(game.Get<IProfitUpgradesSystem>().IsUpgradeBought(101));
    // The line was given a config that lives in this function, so the game is ended while that
    // object still exists.
    game.Kill();
}

TEST_F(ProfitUpgrades, AHintScrollsToTheLastLineAndTheEmptyListSaysSo) {
    game.Start(Offline());
    // An owned card is not presented as new, so no window gets between the taps below.
    game.Get<ICharacterCardFactory>().GetById(2)->Unlock();
    SetBalance(Soft, 1e6);
    OpenList();
    int arrivals = 0;
    // There is no upgrade 999, so this call must not report an arrival. The counter has to end at
    // 1, from the line of 107.
    Window().ScrollToUpgrade(999, {&Window(), [&] { ++arrivals; }});
    Window().ScrollToUpgrade(107, {&Window(), [&] { ++arrivals; }});
    game.RunFor(0.5f);
    EXPECT_EQ(arrivals, 1);

    for (int id = 107; id >= 101; --id) {
        EXPECT_FALSE(game.IsShown("ProfitUpgradesWindow/AllBought"));
        // This window takes the id of an upgrade as the index, not a position in the list. Buying
        // from the last to the first empties it, and the notice may appear only after the seventh.
        game.Tap(Window().GetTutorialButton(id)->GetNode());
        game.RunFor(1);
    }
    EXPECT_TRUE(game.IsShown("ProfitUpgradesWindow/AllBought"));
}

TEST_F(ProfitUpgrades, TheBannerSellsJustWhatTheFirstUpgradeLacksWhenThatIsWorthAnOffer) {
    // Closes the list if it is open, sets both balances and opens it again, so that each case is
    // judged on a fresh opening. The pauses let the window close, and the banner appear if it is
    // going to.
    const auto isOffered = [this](double soft, double income) {
        if (game.IsShown("ProfitUpgradesWindow"))
            game.Tap("ProfitUpgradesWindow/Close");
        game.RunFor(1);
        SetBalance(Soft, soft);
        SetBalance(Income, income);
        OpenList();
        game.RunFor(2);
        return game.IsShown("ProfitUpgradesWindow/BuyOffer");
    };
    game.Start(Offline());
    GrantAllBefore(107);
    EXPECT_FALSE(isOffered(0, 5)) << "in the first location";

    game.GoToLevel(2);
    GrantAllBefore(208);
    // With everything below 208 used, the first entry is 208 itself.
    const double price = game.Get<IProfitUpgradesSystem>().GetUpgrades().front()->Price;
    const double half = price / 2;
    // Only a fifth of the price is missing. At this income that is 600 seconds' worth, between the
    // two extremes below, so it is the share that rules the offer out.
    EXPECT_FALSE(isOffered(price * 0.8, price / 3000)) << "too little is missing";
    // Half the price is missing from here on, and the income alone varies: 15 seconds of it are
    // too little for an offer, 15000 seconds are too much.
    EXPECT_FALSE(isOffered(half, half / 15)) << "too cheap";
    EXPECT_FALSE(isOffered(half, half / 15000)) << "too dear";
    // Just under six minutes of income.
    ASSERT_TRUE(isOffered(half, half / 340));

    SetBalance(Hard, 10);
    game.Tap("ProfitUpgradesWindow/BuyOffer");
    game.RunFor(2);
    // The offer fills the purse up to the price and no further. It takes 3 of the 10 gems.
    EXPECT_EQ(Balance(Soft), price);
    EXPECT_EQ(Balance(Hard), 7);
    EXPECT_TRUE(IsLive("Upgrade208/Buy"));
}

class SecondaryUpgrades : public ScreenPlay {
protected:
    static constexpr const char* BuyButton = "SecondaryUpgradesInfoWindow/Buy";

    // Adds the difference through the currency system instead of setting the value: with 30 gems
    // in hand and 100 asked for, it adds 70. The server's count follows, as the first test below
    // reads back.
    void OpenOfflineTime(double hard) {
        Currencies().AddHardCurrencyValue(hard - Balance(Hard), GetRewardPlace::Cheats);
        game.RunFor(0.5f);
        TapToOpen("MainWindow/Perks", "SecondaryUpgradesWindow");
        game.Tap(game.PixelOf(game.Find("SecondaryUpgradesWindow/MaxOfflineTime/Picture")));
        game.WaitFor("SecondaryUpgradesInfoWindow");
    }
    // Leaves half a second for the purchase to be answered before anything is checked.
    void Buy() {
        game.Tap(BuyButton);
        game.RunFor(0.5f);
    }
    int Level() { return game.Get<SecondaryUpgradesSystem>().GetLevel(MaxOfflineTime); }
};

TEST_F(SecondaryUpgrades, TheServerTakesThePriceAndAFailedPaymentChangesNothing) {
    game.Start(PastTutorial());
    OpenOfflineTime(100);
    // The fault holds for one request. The first payment fails, and the same button pressed again
    // succeeds.
    world.Server.Fail("POST /api/me/params", Fault::Status(500), 1);
    Buy();
    EXPECT_EQ(game.TextOf("TextMessageUI"), "The purchase didn’t go through");
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Balance(Hard), 100);

    Buy();
    EXPECT_EQ(Level(), 1);
    const auto onServer = game.Get<ServerSystem>().GetRemoteParamValue(RemoteParams::Hard);
    // The value is asked from the server and arrives some frames later, so frames have to run
    // until it is there. It must be 95: 100 less the first price of 5.
    ASSERT_TRUE(game.RunUntil([&] { return onServer.IsDone(); }));
    EXPECT_EQ(onServer.GetResult().Value, 95);

    game.Tap("SecondaryUpgradesInfoWindow/Close");
    game.WaitUntilGone("SecondaryUpgradesInfoWindow");
    EXPECT_EQ(game.TextOf("SecondaryUpgradesWindow/MaxOfflineTime/Level"), "1");
}

TEST_F(SecondaryUpgrades, TheButtonIsOffUntilTheServerHasConfirmedTheNextPrice) {
    game.Start(PastTutorial());
    OpenOfflineTime(100);
    // Runs when the level goes up, and delays the next reading of the gems from the server by 2
    // seconds. The second Buy falls into that gap and must do nothing; once the answer is in, the
    // button is live again.
    game.Get<SecondaryUpgradesSystem>().OnUpgradeParam.Add(
        &Currencies(), [this] { world.Server.Fail("GET /api/me/params/hard", Fault::Delay(2), 1); });
    Buy();
    Buy();
    EXPECT_EQ(Level(), 1);
    game.RunFor(2);
    EXPECT_TRUE(IsLive(BuyButton));
}

TEST_F(SecondaryUpgrades, ATilesPriceLooksAsPayableAsTheGemsAllow) {
    game.Start(Offline());
    // The first level costs 5, so 4 gems are one short.
    OpenOfflineTime(4);
    constexpr const char* Tile = "SecondaryUpgradesWindow/MaxOfflineTime/Open";
    EXPECT_FALSE(LooksAffordable(Tile));
    SetBalance(Hard, 5);
    EXPECT_TRUE(LooksAffordable(Tile));
}

TEST_F(SecondaryUpgrades, OfflineItIsFreeInATutorialAndEndsAtMax) {
    game.Start(Offline());
    game.Get<GameFlags>().Set(GameFlag::TutorialRunning, FlagScope::Level, false);
    OpenOfflineTime(1000);
    EXPECT_EQ(game.TextOf(BuyButton), "<alpha=#65>Free");
    // Of the tiles, the two of the tips say so too.
    EXPECT_EQ(game.TextOf("SecondaryUpgradesWindow/CashTips/Open"), "Free");
    EXPECT_EQ(game.TextOf("SecondaryUpgradesWindow/CashTipsValue/Open"), "Free");
    EXPECT_EQ(game.TextOf("SecondaryUpgradesWindow/OverAllSoftBoost/Open"), "<sprite name=hard> 10");
    // Prices have to be back before the buying starts, or the balance at the end would not show
    // them.
    game.Get<GameFlags>().Remove(GameFlag::TutorialRunning);
    // One press more than there are levels, so the last one meets the cap and must take nothing.
    for (int press = 0; press < 13; ++press)
        Buy();

    // The eleven prices average 60 and make 660, so one of the twelve levels was had for nothing.
    EXPECT_EQ(Level(), 12);
    // 10, 20 and so on up to 110.
    EXPECT_EQ(Balance(Hard), 1000 - 660);
    EXPECT_EQ(game.TextOf(BuyButton), "<alpha=#65>MAX");
    // With whole hours the minutes are still written, as 0m.
    EXPECT_THAT(game.TextOf("SecondaryUpgradesInfoWindow/Bonus"), EndsWith("+6h 0m</color>"));
}

TEST_F(SecondaryUpgrades, EachKindWritesItsBonusInItsOwnWay) {
    game.Start(Offline());
    // Time is given in seconds: 4800 is 80 minutes, or 1h 20m. Tips come in percent and lose their
    // fraction, 12.9 giving 12%. The overall boost is a share, and its halves go to the even
    // number: 12.5 becomes 12 and 37.5 becomes 38. The starting boost has two decimals unless it
    // is whole.
    const struct {
        GameParamType Type;
        double Value;
        std::string Shown;
    } cases[] = {
        {MaxOfflineTime, 1800, "+30m"}, {MaxOfflineTime, 4800, "+1h 20m"}, {CashTips, 12.9, "12%"},
        {CashTipsValue, 62.5, "62%"},   {OverAllSoftBoost, 0.125, "+12%"}, {OverAllSoftBoost, 0.375, "+38%"},
        {OrdersCounter, 3, "3"},        {StartSoftBoost, 1.5, "1.50"},     {StartSoftBoost, 2, "2"},
    };
    for (const auto& [type, value, shown] : cases)
        EXPECT_THAT(DescribeSecondaryBonus(type, value, {}, "red"), EndsWith(" \n <color=red>" + shown + "</color>"));
}

using SlotWindow = ScreenPlay;

TEST_F(SlotWindow, ItOffersTheFreeOwnedCardsOfTheRoleBestFirstAndSeatsTheChosenOne) {
    game.Start(Offline());
    auto& windows = Windows();
    auto& slots = game.Get<IWorkerSlotsSystem>();
    for (const int card : {2, 3, 4, 5, 8})
        game.Get<ICharacterCardSystem>().AddCards(card, 1, GetRewardPlace::Cheats);
    slots.UnblockSlot();
    // Card 2 takes the newly opened slot, so it is owned but no longer free.
    slots.TrySetWorker(*game.Get<ICharacterCardFactory>().GetById(2), FirstEmptySlot);
    const auto seats = slots.GetAllSlotsData();
    // The slot is looked up by who sits in it, as FirstEmptySlot does not tell which one was
    // taken.
    const int slotId = (*FindBy(seats, &CharacterSlotData::GetCharacterId, 2))->GetSlotId();

    // No window opens for this role, and the caller gets null.
    EXPECT_EQ(windows.OpenWindow<SelectSlotCharacterWindow>({slotId, CharacterCardType::Other}), nullptr);
    windows.OpenWindow<SelectSlotCharacterWindow>({slotId, CharacterCardType::WorkerGirl});
    game.WaitFor("SelectSlotCharacterWindow");
    std::vector<std::string> offered;
    for (const auto& row : game.Find("SelectSlotCharacterWindow/List/Content").GetChildren()) {
        // Rows that are switched off may remain in the list and are not on offer. The children are
        // read in the order in which they are shown.
        if (row->IsActive())
            offered.push_back(row->GetName());
    }
    // Card 2 is missing because it is seated, and 8 is not offered either. Card 4 coming before 3
    // shows that the list is not sorted by id.
    EXPECT_THAT(offered, testing::ElementsAre("Character4", "Character3", "Character5"));

    game.Tap("SelectSlotCharacterWindow/Character3/Select");
    game.WaitUntilGone("SelectSlotCharacterWindow");
    // The chosen card takes over the very slot that card 2 held.
    EXPECT_EQ(slots.GetSlotDataById(slotId)->GetCharacterId(), 3);
}

TEST_F(SlotWindow, ASeatedCardWhoseAvatarMovesPlaysItOnItsTile) {
    game.Start(PastTutorial());
    game.GoToLevel(2);
    game.RunFor(1);
    game.Get<WindowsSystem>().CloseAllWindows();
    // A film is served for card 7 alone and before it is seated, so card 2 is the counterexample
    // whose avatar stays still.
    ServeAvatarFilm(world, "Character_7_avatar");
    auto& slots = game.Get<IWorkerSlotsSystem>();
    for (const int card : {2, 7}) {
        // Each card needs a slot of its own, so one is opened before each seating.
        game.Get<ICharacterCardSystem>().AddCards(card, 1, GetRewardPlace::Cheats);
        slots.UnblockSlot();
        slots.TrySetWorker(*game.Get<ICharacterCardFactory>().GetById(card), FirstEmptySlot);
    }
    Windows().OpenWindow<TargetingProductWindow>();
    game.WaitFor("TargetingProductWindow");
    game.RunFor(1);

    std::map<int, const AnimatedAvatarView*> avatars;
    for (const CharacterSlotUiView* tile :
         game.Find("TargetingProductWindow").FindAllBelow<CharacterSlotUiView>(Search::ActiveOnly)) {
        // Empty tiles have no data or no character and are skipped. The avatar is searched among
        // inactive nodes too, since that of card 2 is expected to be switched off.
        if (tile->GetData() && tile->GetData()->GetCharacterId() > 0)
            avatars[tile->GetData()->GetCharacterId()] = tile->GetNode().FindBelow<AnimatedAvatarView>(Search::All);
    }
    ASSERT_EQ(avatars.size(), 2U);
    EXPECT_FALSE(avatars[2]->GetNode().IsActive());
    ASSERT_TRUE(avatars[7]->GetNode().IsActive());
    EXPECT_TRUE(RunDrawingUntil(game, [&] { return avatars[7]->GetVideoView().GetPlayer().IsPlaying(); }));
}

TEST_F(SlotWindow, ATutorialAskingForAButtonThatIsNotThereGetsNone) {
    game.Start(Offline());
    auto& windows = Windows();
    // The indices are below the range, just past the tiles and far beyond. No window was opened by
    // this test, so the question must also be answered while they are closed.
    for (const int index : {-1, 5, 999}) {
        EXPECT_EQ(windows.GetWindow<SecondaryUpgradesWindow>()->GetTutorialButton(index), nullptr) << index;
        EXPECT_EQ(windows.GetWindow<InventoryWindow>()->GetTutorialButton(index), nullptr) << index;
        EXPECT_EQ(windows.GetWindow<ProfitUpgradesWindow>()->GetTutorialButton(index), nullptr) << index;
    }
    // Even the first index has no button here, as the window has no candidates to show.
    EXPECT_EQ(windows.GetWindow<SelectSlotCharacterWindow>()->GetTutorialButton(0), nullptr);
}

TEST(RemotePortraits, CardOneIsNotMistakenForCardTen) {
    std::vector<RemoteSpriteConfig> remote(2);
    // Card 10 stands first on purpose: a search that takes the first path containing "Character_1"
    // would stop at it.
    remote[0].SpriteEndPoint = "Avatars/Character_10.png";
    remote[1].SpriteEndPoint = "Avatars/Character_1.png";
    EXPECT_EQ(FindRemoteEndPoint(remote, "Character_1"), "Avatars/Character_1.png");
    EXPECT_EQ(FindRemoteEndPoint(remote, "Character_2"), "");
}

} // namespace
} // namespace tillside
