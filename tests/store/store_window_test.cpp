/*
 * Drives the store's window and its side windows in the running game: turning tabs, selling for
 * gems, claiming free goods, opening boxes and writing texts. Tests tap cards by path and compare
 * balances, counters and badges, while a few call the sale systems directly to reach rules that a
 * card would hide. Waiting times are crossed by moving the world's clock while the game is closed.
 * Gems given to the player are chosen to sit on or just below a price, so the amounts in a test
 * depend on the steps before them.
 */
#include "core/balance/balance_config.h"
#include "engine/graphics/screen.h"
#include "screens/ports/store_tabs.h"
#include "store/goods/base_store_item_ui.h"
#include "store/goods/bonus_cards.h"
#include "store/goods/box_cards.h"
#include "store/goods/currency_cards.h"
#include "store/goods/free_hard_card.h"
#include "store/goods/hard_price_cards.h"
#include "store/goods/pack_cards.h"
#include "store/ports/store_windows.h"
#include "store/purchases/hard_price_sale_system.h"
#include "store/purchases/in_app.h"
#include "store/purchases/in_app_system.h"
#include "store/purchases/store_goods_system.h"
#include "store/side_windows/buy_resources_window.h"
#include "store/store_play.h"
#include "store/window/store_badges_system.h"

#include <set>
#include <typeindex>

namespace tillside {

// These windows are needed only as template arguments for opening them, so a declaration is
// enough. They stand outside the unnamed namespace to name the game's own types.
class CurrencyStoreWindow;
class OfflineLimitWindow;
class PiggyBankWindow;
class StoreBoxInfoWindow;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum GameParamType;

class Store : public StorePlay {
protected:
    WindowsSystem& Windows() { return game.Get<WindowsSystem>(); }

    // Taps through the opening until its window is gone, with 40 taps as the limit so that a stuck
    // window fails rather than hangs. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void WatchBoxOpen() {
        game.WaitFor("BoxOpeningWindow");
        for (int taps = 0; taps < 40 && game.IsShown("BoxOpeningWindow"); ++taps) {
            // A present covers the opening window, so it has to be tapped first.
            const bool presents = game.IsShown("BoxCharacterPresentWindow");
            // Skip is used from the third tap on, so that the opening is also played by hand for
            // two turns.
            const bool skips = taps > 1 && game.IsShown("BoxOpeningWindow/Skip");
            game.Tap(presents ? "BoxCharacterPresentWindow/Tap"
                     : skips  ? "BoxOpeningWindow/Skip"
                              : "BoxOpeningWindow/Tap");
            game.RunFor(1.5f);
        }
        ASSERT_FALSE(game.IsShown("BoxOpeningWindow"));
    }
    // Leaves the box's info window open if the purchase is refused, so a test can tap its button
    // again.
    void ChooseBox(const std::string& card, const std::string& button) {
        game.Tap("StoreWindow/" + card + "/Buy");
        game.WaitFor("BoxInfoWindow");
        game.Tap("BoxInfoWindow/" + button);
    }

    // A negative distance drags to the left, towards the next tab. The scale turns canvas units
    // into pixels, which keeps the swipe equally long on any screen size.
    void Swipe(std::string_view from, float canvasUnits) {
        const Vec2 start = game.PixelOf(game.Find(from));
        game.Drag(start, start + Vec2{canvasUnits * Screen::GetCanvasScale(), 0});
        game.RunFor(0.5f);
    }
};

TEST_F(Store, SwipesTurnTheTabsAndSkipAnEmptyOne) {
    game.Start(PastTutorial());
    // The tab of boosts is left with nothing to sell.
    for (auto* card : game.Find("BoostsTab").FindAllBelow<BaseStoreItemUI>())
        card->Bind(nullptr);
    OpenStore(game, "Boxes");
    EXPECT_FALSE(game.IsShown("Navigation/Boosts"));

    Swipe("TabFrame", 400);
    EXPECT_TRUE(IsInView("BoxesTab")) << "there is nothing before the first";
    // Three swipes to the left go from the boxes to the gems, to the tokens and round to the boxes
    // again, passing over the emptied boosts. The way back doesn't go round, as the swipe before
    // showed.
    for (const char* next : {"GemsTab", "TokensTab", "BoxesTab"}) {
        Swipe("TabFrame", -400);
        EXPECT_TRUE(IsInView(next)) << next;
    }
}

// A kind that no row reaches could break unnoticed. The ticket card is only pictured for now.
TEST_F(Store, SellsThroughACardOfEveryKind) {
    game.Start(PastTutorial());
    std::set<std::type_index> bound;
    // The store hasn't been opened yet, so the search must take in inactive cards as well.
    for (const BaseStoreItemUI* card : game.Find("StoreWindow").FindAllBelow<BaseStoreItemUI>()) {
        // Cards with no offer don't count as sold. Dereferencing inside typeid gives the card's
        // own class and not the base.
        if (card->GetInApp())
            bound.insert(typeid(*card));
    }
    // The sets must be equal, so a new kind of card with an offer has to be added here, and a kind
    // that loses its last offer fails the test too.
    const std::set<std::type_index> kinds{
        typeid(InAppStoreItemUI),       typeid(TokensStoreItemUI),           typeid(TimeSkipStoreItemUI),
        typeid(BoostStoreItemUi),       typeid(OfflineStoreItemUi),          typeid(PackStoreItemUi),
        typeid(BoxesPackStoreItemUi),   typeid(RewardsPackStoreItemUi),      typeid(PackStoreWithSaleItemUi),
        typeid(BoxStoreItemUI),         typeid(FreeBoxStoreItemWithTimerUI), typeid(FreeHardStoreItemWithTimerUI),
        typeid(ActiveBoostStoreItemUI), typeid(CustomStoreItemWithTimerUi)};
    EXPECT_EQ(bound, kinds);
}

TEST_F(Store, TicketsAndABoostAreSoldForGemsAndTheBoostNotAgainWhileItRuns) {
    game.Start(PastTutorial());
    auto& sales = game.Get<HardPriceSaleSystem>();
    InApp& tickets = Offer(37);
    ASSERT_EQ(tickets.GetConfig().Type, Tickets);
    const auto* boostCard = game.Find("StoreWindow").FindBelow<ActiveBoostStoreItemUI>();
    ASSERT_NE(boostCard, nullptr);
    InApp& boost = *boostCard->GetInApp();
    ASSERT_TRUE(HardPriceSaleSystem::IsBoostForSale(boost));
    const double ticketsPrice = tickets.GetConfig().Price;
    const double boostPrice = boost.GetConfig().Price;

    // The order of the rows matters: the last one is refused only because the row before it has
    // started the boost.
    const struct {
        const char* What;
        InApp* Offer;
        double Gems;
        HardPayment Outcome;
    } cases[] = {
        {"tickets, short of their price", &tickets, ticketsPrice - 1, HardPayment::NotEnough},
        {"tickets", &tickets, ticketsPrice, HardPayment::Paid},
        {"tickets again", &tickets, ticketsPrice, HardPayment::Paid},
        {"a boost", &boost, boostPrice, HardPayment::Paid},
        {"a boost while it runs", &boost, boostPrice, HardPayment::Refused},
    };
    for (const auto& [what, offer, gems, outcome] : cases) {
        // Gives only the difference, so that the balance is exactly what the row says. After the
        // first row, one gem short of the price, this adds 1.
        GiveHard(gems - Gems());
        const double ticketsBefore = Balance(Tickets);
        const int countBefore = offer->GetCount();
        Task<HardPayment> sale = offer == &tickets ? sales.BuyTickets(offer) : sales.BuyBoost(offer);
        // The sale finishes over several frames, so the game has to run before the result may be
        // read.
        ASSERT_TRUE(game.RunUntil([&] { return sale.IsDone(); })) << what;
        EXPECT_EQ(sale.GetResult(), outcome) << what;
        const bool paid = outcome == HardPayment::Paid;
        EXPECT_EQ(Gems(), paid ? 0 : gems) << what;
        EXPECT_EQ(Balance(Tickets) - ticketsBefore, paid && offer == &tickets ? tickets.GetConfig().Amount : 0) << what;
        // A paid boost uses up one of its count, while tickets can be bought again and again with
        // their count unchanged.
        EXPECT_EQ(offer->GetCount(), paid && offer == &boost ? countBefore - 1 : countBefore) << what;
    }
    EXPECT_FALSE(HardPriceSaleSystem::IsBoostForSale(boost));

    // What a banner offers, for its price.
    const std::vector<Reward> soft{{.Type = Soft, .Amount = 500}};
    // With 10 gems, a price of 11 is too high and a price of 10 is paid in full, which pins down
    // the border.
    for (const auto& [price, outcome] : {std::pair{11, HardPayment::NotEnough}, {10, HardPayment::Paid}}) {
        GiveHard(10 - Gems());
        const double before = Balance(Soft);
        Task<HardPayment> sale = sales.BuyOfferRewards(price, soft);
        ASSERT_TRUE(game.RunUntil([&] { return sale.IsDone(); })) << price;
        EXPECT_EQ(sale.GetResult(), outcome) << price;
        const bool paid = outcome == HardPayment::Paid;
        EXPECT_EQ(std::pair(Gems(), Balance(Soft) - before), std::pair(paid ? 0.0 : 10.0, paid ? 500.0 : 0.0)) << price;
    }
}

TEST_F(Store, OpensOnlyOnceUnlockedAndAnnouncesItAfterItsFocus) {
    game.Start({.Tutorial = false});
    EXPECT_FALSE(Windows().OpenWindow<IStoreWindow>());
    game.Get<GameFlags>().Set(GameFlag::StoreOpened, FlagScope::Global);

    std::vector<bool> wasOnGems;
    auto& window = game.Find<BaseWindow>("StoreWindow");
    // The focus is chosen after OpenWindow has returned, so the handler sees the right tab only if
    // the event is raised later than that.
    window.Opened.Add(&window, [&] { wasOnGems.push_back(IsInView("GemsTab")); });
    for (const GameParamType tab : {HardStoreGroup, TicketsStoreGroup}) {
        IStoreWindow* store = Windows().OpenWindow<IStoreWindow>();
        store->FocusOnGroup(TokensStoreGroup);
        // The second call has to win over the first. With the gems last the handler records true,
        // not the tokens asked for before.
        store->FocusOnGroup(tab);
        game.RunFor(1.5f);
        CloseStore(game);
    }
    EXPECT_THAT(wasOnGems, ElementsAre(true, false)) << "the second tab doesn't exist";
}

TEST_F(Store, AButtonLeadsToItsTabAndATutorialFindsItsGroupAndCard) {
    game.Start(PastTutorial());
    game.Find("MainLevelUI").Instantiate("FixtureStoreButton");
    game.Step();
    game.Tap("FixtureStoreButton/Open");
    game.WaitFor("StoreWindow");
    game.RunFor(0.5f);
    EXPECT_TRUE(IsInView("GemsTab"));

    SelectStoreTab(game, "Boosts");
    const float top = game.PixelOf(game.Find("TimeSkip1")).Y;
    Windows().GetWindow<IStoreWindow>()->FocusStoreGroup(BoostsStoreGroup, BoostsStoreGroup);
    // No step is run in between, so the list has to jump at once and not glide there.
    EXPECT_GT(game.PixelOf(game.Find("TimeSkip1")).Y, top + 100);
    game.Step();
    auto& store = game.Find<BaseWindow>("StoreWindow");
    // An unknown id gives no button, and a caller has to expect that.
    EXPECT_FALSE(store.GetTutorialButton(999));
    ASSERT_EQ(store.GetTutorialButton(18), &game.Find<BaseButton>("Boost1/Buy"));
    StartPayment(game, "Boost1/Buy");
}

TEST_F(Store, WithoutAnyOfferItsWindowsAreEmptyOrStayShut) {
    game.Start(PastTutorial());
    // Shifting each id by 1000 makes every lookup by a known id come up empty. The level change
    // that follows lets the systems meet the altered tables.
    for (InAppsConfig& row : Tables().InApps)
        row.Id += 1000;
    // Announced before the level change that causes it, so that the error counts as expected.
    errors.Expect("Config not found for PiggyBankSystem, can be offer with id 45");
    game.GoToLevel(2);
    game.Get<GameFlags>().Set(GameFlag::StarterOfferEnabled, FlagScope::Global);
    EXPECT_EQ(game.Get<StoreBadgesSystem>().GetStoreBoxesCount(), 0);
    EXPECT_FALSE(Windows().OpenWindow<OfflineLimitWindow>());
    EXPECT_FALSE(Windows().OpenWindow<PiggyBankWindow>());

    TapToOpen("MainWindow/Store", "StoreWindow");
    EXPECT_THAT(game.Find("StoreWindow").FindAllBelow<BaseStoreItemUI>(Search::ActiveOnly), testing::IsEmpty());
    // With no tab to turn to, the swipe must still do no harm.
    Swipe("TabFrame", -400);
    CloseStore(game);
}

TEST_F(Store, APacksHoursAreWrittenInThePlayersLanguage) {
    Launch russian = PastTutorial();
    russian.Locale = "ru";
    game.Start(russian);
    OpenStore(game, "Boosts");
    std::string lines;
    // Joins all texts of the card, so the test doesn't depend on which line carries the hours.
    for (const Text* text : game.Find("SeasonPack").FindAllBelow<Text>())
        lines += text->GetText() + "\n";
    EXPECT_THAT(lines, HasSubstr("+<color=#FFDA00>2ч</color>"));
}

TEST_F(Store, FreeGemsAreClaimedAndReturnAlsoOverARestart) {
    game.Start(PastTutorial());
    // The badge falls from 2 to 1 once the free gems are claimed, and that lower number survives
    // the restart.
    EXPECT_EQ(game.TextOf("MainWindow/Store/Count"), "2");
    OpenStore(game, "Gems");
    game.Tap("FreeGems/Buy");
    game.RunFor(0.3f);
    EXPECT_EQ(Gems(), 10);
    EXPECT_FALSE(game.IsShown("Navigation/Gems/Count"));

    game.KillAndRestart();
    EXPECT_EQ(game.TextOf("MainWindow/Store/Count"), "1");
    OpenStore(game, "Gems");
    EXPECT_FALSE(game.IsShown("FreeGems/Buy"));

    // Comes back 30 seconds before the six hours are over, so the button is still hidden and has
    // to appear while the store is open.
    ComeBackAfter(TimeSpan::FromHours(6) - TimeSpan::FromSeconds(30));
    OpenStore(game, "Gems");
    EXPECT_FALSE(game.IsShown("FreeGems/Buy"));
    game.WaitFor("FreeGems/Buy", 30);
    EXPECT_TRUE(game.IsShown("Navigation/Gems/Count"));
    game.Tap("FreeGems/Buy");
    game.RunFor(0.3f);
    EXPECT_EQ(Gems(), 20);
}

// What the cards grant themselves is refused by the store's own rules, whoever asks.
TEST_F(Store, TheStoresOwnGoodsAreRefusedWhileTheyCantBeHad) {
    game.Start(PastTutorial());
    auto& goods = game.Get<StoreGoodsSystem>();
    InApp& freeGems = *game.Find<FreeHardStoreItemWithTimerUI>("StoreWindow/FreeGems").GetInApp();
    InAppsConfig bare = freeGems.GetConfig();
    // A copy of a real offer that lacks nothing but its rewards, so the refusal can have no other
    // cause.
    bare.Rewards.clear();
    InApp empty(bare);

    EXPECT_FALSE(goods.ClaimFreeGift(empty)) << "a gift without rewards";
    // A refused gift must not start its countdown, or the player would wait for nothing.
    EXPECT_FALSE(empty.IsRunning());
    EXPECT_TRUE(goods.ClaimFreeGift(freeGems));
    game.RunFor(0.3f);
    EXPECT_EQ(Gems(), 10);
    EXPECT_TRUE(freeGems.IsRunning());
    EXPECT_FALSE(goods.ClaimFreeGift(freeGems)) << "while its countdown runs";
    game.RunFor(0.3f);
    // Still 10 after more time has run, so the refused claim didn't pay out late either.
    EXPECT_EQ(Gems(), 10);

    const InApp& hour = *game.Find<TimeSkipStoreItemUI>("StoreWindow/TimeSkip1").GetInApp();
    EXPECT_EQ(goods.GetTimeSkipIncome(hour), 0) << "before any room stands";
    const double soft = Balance(Soft);
    // An income of 0, as before the first room, is refused, so no one can pay for a skip that
    // brings nothing.
    EXPECT_FALSE(goods.GrantTimeSkip(0));
    EXPECT_TRUE(goods.GrantTimeSkip(120));
    // Compared exactly, which works because no room is earning in the meantime.
    EXPECT_EQ(Balance(Soft), soft + 120);
}

TEST_F(Store, FreeGemsThatTheServerRefusesAreOwed) {
    game.Start(PastTutorial());
    OpenStore(game, "Gems");
    // Only one request fails, so the next start can deliver the owed gems.
    world.Server.Fail(ChangeGemsRoute, Fault::Status(500), 1);
    game.Tap("FreeGems/Buy");
    game.RunFor(0.3f);
    EXPECT_EQ(Toast(), "The purchase didn’t go through");
    EXPECT_EQ(Gems(), 0);

    game.KillAndRestart();
    game.RunFor(0.5f);
    EXPECT_EQ(Gems(), 10);
    OpenStore(game, "Gems");
    // The countdown began with the claim, although the gems came later. Otherwise they could be
    // claimed a second time.
    EXPECT_FALSE(game.IsShown("FreeGems/Buy"));
}

TEST_F(Store, TheFreeBoxIsOpenedAndReturnsAlsoOverARestart) {
    game.Start(PastTutorial());
    OpenStore(game, "Boxes");
    ChooseBox("Box1", "Buy");
    WatchBoxOpen();
    EXPECT_GT(Tokens(), 0);
    EXPECT_FALSE(game.IsShown("Navigation/Boxes/Count"));
    // During the countdown a tap on the card must not open the info window.
    game.Tap("StoreWindow/Box1/Buy");
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("BoxInfoWindow"));

    const double countdown = game.Get<IInAppSystem>().GetInAppById(1)->GetConfig().Timer;
    // A quarter of an hour is left on return. The seconds that pass until the store is open bring
    // the text down to 14 minutes and something.
    ComeBackAfter(TimeSpan::FromSeconds(countdown - 15 * 60));
    OpenStore(game, "Boxes");
    EXPECT_THAT(game.TextOf("StoreWindow/Box1/Buy"), HasSubstr(">14:"));

    ComeBackAfter(TimeSpan::FromMinutes(15));
    EXPECT_EQ(game.TextOf("MainWindow/Store/Count"), "2");
    OpenStore(game, "Boxes");
    ChooseBox("Box1", "Buy");
    game.WaitFor("BoxOpeningWindow");
}

TEST_F(Store, TenBoxesCostTheirGemsAndOutlastAKillWhileTheyOpen) {
    game.Start(PastTutorial());
    GiveHard(599);
    OpenStore(game, "Boxes");
    ChooseBox("Box2", "BuyMax");
    game.RunFor(0.3f);
    EXPECT_EQ(Toast(), "Not enough gems");

    // The 599 gems were one short, so this makes the 600 that ten boxes cost.
    GiveHard(1);
    game.Tap("BoxInfoWindow/BuyMax");
    game.WaitFor("BoxOpeningWindow");
    // Read while the boxes are still opening. Their content has to be booked before the show ends,
    // or the kill below would lose it.
    const double tokens = Tokens();
    EXPECT_GE(tokens, 10 * 40);
    game.KillAndRestart();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Tokens(), tokens);
}

TEST_F(Store, PacksOfBoxesAndOfCardsAreOpenedOverTheStore) {
    game.Start(PastTutorial());
    OpenStore(game, "Boxes");
    Pay(game, "BoxPack/Buy");
    WatchBoxOpen();
    // The least that the pack can hold: five boxes of 40 tokens and three of 150 make 650.
    EXPECT_GE(Tokens(), 5 * 40 + 3 * 150);
    // None may stay in the storage, since all of them were opened at once.
    EXPECT_EQ(game.Get<IStoreBoxStorageSystem>().GetAllBoxesAmount(), 0);

    SelectStoreTab(game, "Tokens");
    Pay(game, "CardPack/Buy");
    WatchBoxOpen();
    CloseStore(game);
}

TEST_F(Store, TheBannerSellsWhatAnUpgradeLacksOrLeadsToTheGems) {
    game.Start(PastTutorial());
    ShowCurrencyOffer(game);
    // The button looks disabled but still takes the tap, which is how the player gets to the gems.
    EXPECT_FALSE(game.Find<BaseButton>("BuyOffer").LooksInteractable());
    game.Tap("BuyOffer");
    game.WaitFor("StoreWindow");
    game.RunFor(0.5f);
    ASSERT_TRUE(IsInView("GemsTab"));
    Pay(game, "StoreWindow/Gems1/Buy");
    CloseStore(game);

    game.Tap("MainWindow/Upgrades");
    game.RunFor(2);
    const auto& upgrade = game.Find<BaseButton>("Upgrade205/Buy");
    ASSERT_FALSE(upgrade.IsInteractable());
    const int price = Offer(30).GetConfig().Price;
    EXPECT_TRUE(game.Find<BaseButton>("BuyOffer").LooksInteractable());
    game.Tap("BuyOffer");
    game.WaitUntilGone("BuyOffer");
    // The 100 gems come from the pack bought above, so only the price of the missing goods is
    // gone.
    EXPECT_EQ(Gems(), 100 - price);
    EXPECT_TRUE(upgrade.IsInteractable());
}

TEST_F(Store, SideWindowsRefuseBadParametersAndSellForGems) {
    game.Start(PastTutorial());
    // Soft is a currency and not a box, so the window refuses to open.
    EXPECT_FALSE(Windows().OpenWindow<StoreBoxInfoWindow>(Soft));

    std::vector<bool> outcomes;
    auto* window = Windows().OpenWindow<BuyResourcesWindow>({"Tokens", "Soft", 0, 3, 10});
    window->OnBuyResources.Add(window, [&](bool paid) { outcomes.push_back(paid); });
    game.WaitFor("BuyResourcesWindow");
    EXPECT_EQ(game.TextOf("Missing"), "     <sprite name=soft><size=85>3</size>");
    EXPECT_FALSE(game.Find<BaseButton>("BuyResourcesWindow/Buy").LooksInteractable());
    // The amounts add up: 5 gems are too few for the price of 10, then 35 pay it and leave 25.
    for (const int gems : {5, 30}) {
        GiveHard(gems);
        game.Tap("BuyResourcesWindow/Buy");
        game.RunFor(1);
    }
    // Two taps bring three reports. A false follows the paid one, so a listener must not take the
    // last report for the outcome.
    EXPECT_THAT(outcomes, ElementsAre(false, true, false));
    // The price is the whole balance of 25, which must still count as affordable.
    Windows().OpenWindow<BuyResourcesWindow>({"Tokens", "Soft", 0, 3, static_cast<int>(Gems())});
    game.WaitFor("BuyResourcesWindow");
    EXPECT_TRUE(game.Find<BaseButton>("BuyResourcesWindow/Buy").LooksInteractable());
    Windows().CloseAllWindows();

    Windows().OpenWindow<CurrencyStoreWindow>();
    game.WaitFor("CurrencyStoreWindow");
    EXPECT_EQ(game.TextOf("CurrencyStoreWindow/GroupCount"), "25");
    game.Tap("CurrencyStoreWindow/Tickets/Buy");
    game.RunFor(0.3f);
    // The tickets use up the 25 gems left over, so this relies on the purchase made above.
    EXPECT_EQ(game.TextOf("CurrencyStoreWindow/GroupCount"), "0");
    EXPECT_EQ(Balance(Tickets), 5);
}

} // namespace
} // namespace tillside
