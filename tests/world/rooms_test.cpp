/*
 * Covers the life of a room: building it, raising it to stars and its cap, upgrading its card, and
 * the bubbles, tips and flying gains around it. Most tests set the wallet to an exact sum, act by
 * a tap or a direct call, and compare money, level and income afterwards. Services are shared by
 * the whole game, so the order of flags, money and purchases within a test matters. The last two
 * tests take away table rows or add incomplete rooms to see that nothing breaks.
 */
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "economy/formulas/math.h"
#include "engine/scene/templates.h"
#include "support/follow_tutorial.h"
#include "world/items/item_caps.h"
#include "world/items/item_purchase_system.h"
#include "world/items/item_stars_system.h"
#include "world/items/items_bubble_system.h"
#include "world/items/items_card_system.h"
#include "world/items/items_factory.h"
#include "world/shop.h"
#include "world/tips/cash_tip_view.h"
#include "world/tips/cash_tips_system.h"
#include "world/views/bubbles/resource_bubbles.h"

namespace tillside {
namespace {

class Rooms : public Shop {
protected:
    ICurrencySystem& Wallet() const { return game.Get<ICurrencySystem>(); }
    double Hard() const { return Wallet().Hard()->GetValue(); }
    // What Lemonade earns at this moment, so a test keeps an earlier value to compare with.
    double Income() const { return game.Get<IMath>().IncomeOf(*Room(Lemonade).GetItemData()); }
    int Stars() const { return game.Get<IItemStarsSystem>().GetItemStarsData(Lemonade)->StarsCount; }
    // The level at which the first star is reached. One level less leaves the star a single
    // purchase away.
    int FirstStarLevel() const { return game.Get<IItemsFactory>().GetItemStarsConfigs(Lemonade).front()->Levels; }

    const std::vector<CashTipView*>& Tips() const { return game.Get<CashTipsFactory>().GetLiveViews(); }
};

TEST_F(Rooms, AStarPaysOnceAddsAPackedStationAndRaisesIncome) {
    game.Start(PastTutorial());
    BuildLemonade();
    RaiseRoom(Lemonade, FirstStarLevel() - 1);
    Wallet().Soft()->SetValue(1000);
    const double hard = Hard();
    const double income = Income();
    EXPECT_FALSE(game.IsShown("Lemonade/Station2/View"));

    game.Tap("LemonadeBubble");
    game.WaitFor("ItemUpgradeWindow");
    game.Tap("ItemUpgradeWindow/Upgrade");
    game.RunFor(2);
    // The reward of one star on top of what was there. The same sum is expected after the restart,
    // which would show a second payment.
    const double paid = hard + game.Get<IItemsFactory>().GetItemStarsConfigs(Lemonade).front()->RewardValue;
    EXPECT_EQ(Stars(), 1);
    EXPECT_EQ(Hard(), paid);
    // The star brings its station still packed, and the one after it stays hidden.
    EXPECT_TRUE(game.IsShown("Lemonade/Station2/Packed"));
    EXPECT_FALSE(game.IsShown("Lemonade/Station3/View"));
    const double starIncome = Income();
    // The bound lies far above what a level alone would add, from 100 to about 110, so the star
    // itself must have raised the income beyond 180.
    EXPECT_GT(starIncome, income * 1.8) << "a level alone adds about a tenth";

    game.Restart();
    game.RunFor(2);
    EXPECT_EQ(Stars(), 1);
    EXPECT_EQ(Hard(), paid);
    EXPECT_EQ(Income(), starIncome);
    // The star lasts through the restart, and its station is found unpacked.
    EXPECT_TRUE(game.IsShown("Lemonade/Station2/Unpacked"));
}

TEST_F(Rooms, ABubbleMarksWhatCanBePaidForBelowTheCap) {
    game.Start(Offline());
    const double price = Room(Lemonade).GetItemData()->GetConfig().Price;
    // One short of the price shows no mark and the exact price does, so the bound is inclusive.
    Wallet().Soft()->SetValue(price - 1);
    EXPECT_FALSE(game.IsShown("LemonadeBubble/Notification"));
    Wallet().Soft()->SetValue(price);
    EXPECT_TRUE(game.IsShown("LemonadeBubble/Notification"));

    BuildLemonade();
    Node& bubble = game.Find("LemonadeBubble");
    // Once built, the room holds its bubble at another anchor, the one for upgrades.
    EXPECT_LT(Distance(bubble.GetPosition(), Room(Lemonade).GetUpgradeBubbleAnchor()->GetPosition()), 0.001f);
    EXPECT_TRUE(game.IsShown("LemonadeBubble/Unlocked"));

    // Money that comes in the middle of a punch must not freeze it.
    game.Tap(bubble);
    game.Step(4);
    // Makes sure that the punch is still under way, or the money below would come too late to
    // disturb it.
    ASSERT_GT(bubble.GetScale().X, 1);
    Wallet().Soft()->SetValue(1e12);
    game.RunFor(1);
    CloseWindows();
    Wallet().Soft()->Change(1);
    EXPECT_EQ(bubble.GetScale().X, 1);
    EXPECT_TRUE(game.IsShown("LemonadeBubble/Notification"));

    // The last star's level is the cap. The wallet is still full, so only the cap can have removed
    // the mark.
    RaiseRoom(Lemonade, game.Get<IItemsFactory>().GetItemStarsConfigs(Lemonade).back()->Levels);
    EXPECT_FALSE(game.IsShown("LemonadeBubble/Notification"));
}

TEST_F(Rooms, ARoomIsBuiltAndRaisedForItsPricesUpToItsCap) {
    game.Start(Offline());
    auto& purchases = game.Get<ItemPurchaseSystem>();
    ItemData& room = *Room(Lemonade).GetItemData();
    const double buildPrice = room.GetConfig().Price;
    // Asked anew for each row, since the price of a level depends on the level the room has.
    const auto levelPrice = [&] { return game.Get<IMath>().UpgradePriceOf(room); };

    // How much the wallet lacks of the price; less than nothing is plenty.
    constexpr double Plenty = -1e12;
    const struct {
        const char* What;
        bool Build;
        double Missing;
        bool Done;
        int Level;
    } cases[] = {
        {"a level before the room is built", false, Plenty, false, 0},
        {"building it short of its price", true, 1, false, 0},
        {"building it for its price", true, 0, true, 1},
        {"building it again", true, Plenty, false, 1},
        {"a level short of its price", false, 1, false, 1},
        {"a level for its price", false, 0, true, 2},
    };
    // The rows run on one room, and each starts from the level the last one left. For a price of
    // 50, a missing 1 puts 49 in the wallet, and Plenty puts in far more than 50.
    for (const auto& [what, build, missing, done, level] : cases) {
        // Read before the purchase, because a bought level changes it.
        const double price = build ? buildPrice : levelPrice();
        Wallet().Soft()->SetValue(price - missing);
        // The question must give the same answer as the purchase that follows it, and must itself
        // change nothing.
        EXPECT_EQ(build ? purchases.CanUnlock(room) : purchases.CanUpgrade(room), done) << what;
        EXPECT_EQ(build ? purchases.Unlock(room) : purchases.Upgrade(room), done) << what;
        EXPECT_EQ(room.GetLevel(), level) << what;
        // A refused purchase takes no money. The successful rows miss nothing, so they end at 0.
        EXPECT_EQ(Soft(), done ? 0 : price - missing) << what;
    }
    EXPECT_TRUE(room.IsUnlocked());

    RaiseRoom(Lemonade, game.Get<IItemsFactory>().GetItemStarsConfigs(Lemonade).back()->Levels);
    Wallet().Soft()->SetValue(1e12);
    EXPECT_FALSE(purchases.Upgrade(room)) << "at the cap";
}

TEST_F(Rooms, BuildingTheSecondRoomOfTheSecondLocationIntroducesTheTips) {
    constexpr int TipsTutorial = 210;
    game.Start(Offline({.Tutorial = true, .UnlockFlags = true}));
    // Reports whether the tips tutorial is the one that runs after the attempt, not merely whether
    // the attempt was made.
    const auto startsTips = [&](int itemId) {
        game.Get<ItemPurchaseSystem>().TryStartCashTipsTutorial(*game.Get<IItemsFactory>().GetOrCreateItemData(itemId));
        return RunningTutorial(game) == TipsTutorial;
    };
    auto& flags = game.Get<GameFlags>();
    // With the flag gone, the location is all that can hold the tutorial back here.
    flags.Remove(GameFlag::CashTipsTutorialFinished, FlagScope::Global);
    EXPECT_FALSE(startsTips(2)) << "in the first location";
    game.GoToLevel(2);
    FollowTutorial(game);
    EXPECT_FALSE(startsTips(1));
    // The flags are fetched again after the change of location, and the reference from before it
    // is no longer used.
    game.Get<GameFlags>().Set(GameFlag::CashTipsTutorialFinished, FlagScope::Global, false);
    EXPECT_FALSE(startsTips(2)) << "once it has been shown";
    game.Get<GameFlags>().Remove(GameFlag::CashTipsTutorialFinished, FlagScope::Global);
    EXPECT_TRUE(startsTips(2));
}

TEST_F(Rooms, AVisitorsTipPaysOnce) {
    game.Start(Offline());
    // Marks the tutorial as already shown, so that the tips come from visitors.
    game.Get<GameFlags>().Set(GameFlag::CashTipsTutorialFinished);
    BuildLemonade();
    // The station has to be unpacked before anybody can be served and leave a tip.
    game.Tap("Lemonade/Station1/Unpack");
    ASSERT_TRUE(game.RunUntil([&] { return !Tips().empty(); }, 600));

    // The next visitor is still far from paying.
    const double expected = Soft() + Tips().front()->GetData().TipCount;
    // A tip worth nothing would let the last comparison pass without any payment.
    EXPECT_GT(expected, Soft());
    // Taken before the first tap, since the tip is gone after it. The second tap then hits the
    // same empty spot.
    const Vec2 pixel = game.PixelOf(Tips().front()->GetNode());
    game.Tap(pixel);
    game.Tap(pixel);
    EXPECT_EQ(Soft(), expected);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(Rooms, TheTutorialsTipNeedsItsTutorialAndAnIncome) {
    game.Start(Offline());
    auto& tips = game.Get<CashTipsSystem>();
    auto& flags = game.Get<GameFlags>();
    // Cleared in both scopes, so that a flag left in either can't be the reason for a refusal.
    flags.Remove(GameFlag::CashTipsTutorialFinished, FlagScope::Global);
    flags.Remove(GameFlag::CashTipsTutorialFinished, FlagScope::Level);
    flags.Set(GameFlag::TutorialRunning);
    // The tutorial runs, but the room earns nothing yet.
    EXPECT_EQ(tips.SpawnTutorialTip(), nullptr);

    RaiseRoom(Lemonade, 20);
    const CashTipView* tip = tips.SpawnTutorialTip();
    ASSERT_NE(tip, nullptr);
    // Rounded down to whole money: an income of 12.5 and a factor of 3 would give 37, not 37.5.
    EXPECT_EQ(tip->GetData().TipCount, std::floor(Income() * tips.GetDefaultValue()));
    // The income is still there, so the missing tutorial alone refuses the tip.
    flags.Remove(GameFlag::TutorialRunning);
    EXPECT_EQ(tips.SpawnTutorialTip(), nullptr);
}

TEST_F(Rooms, ACardCostsCopiesAndTokensAndOutlivesItsLocation) {
    game.Start(Offline());
    RaiseRoom(Lemonade, 5);
    const double income = Income();
    auto& cards = game.Get<ItemsCardSystem>();
    cards.AddItemCards(Lemonade, 1);
    const ItemCardUpgradeCost cost = cards.GetUpgradeCost(Lemonade);
    // Enough tokens but too few copies: the attempt must fail, and the tokens are still whole for
    // the later one.
    Wallet().Tokens()->SetValue(cost.Currency);
    EXPECT_FALSE(cards.TryUpgradeItem(Lemonade));

    // The card of a later location doesn't count for the badge.
    constexpr int Cupcake = 4;
    // Cupcake has as many copies as Lemonade's upgrade costs, yet the count below stays at 1.
    cards.AddItemCards(Cupcake, cost.Cards);
    cards.AddItemCards(Lemonade, cost.Cards);
    EXPECT_EQ(cards.GetAvailableUpgradeItemsCount(), 1);
    EXPECT_TRUE(cards.TryUpgradeItem(Lemonade));
    EXPECT_EQ(Wallet().Tokens()->GetValue(), 0);
    EXPECT_GT(Income(), income);

    game.GoToLevel(2);
    const ItemCard& card = *game.Get<ItemsCardSystem>().GetById(Lemonade);
    EXPECT_EQ(card.GetLevel(), 2);
    // One copy came first, then the full cost was added and spent: with a cost of 3 that is 1 + 3
    // - 3 = 1.
    EXPECT_EQ(card.GetAmount(), 1);
    // The levels of rooms stay behind with their location, while the card has come along.
    EXPECT_EQ(game.Get<IItemsFactory>().GetItemsLevelSum(), 0);
}

TEST_F(Rooms, AGainFliesToItsCounterAndBackIntoThePool) {
    game.Start(Offline());
    auto& bubbles = game.Get<ResourceBubbleFactory>();
    const ResourceFlight flight{.Position = {200, 300}, .RandomOffset = 20};
    // Neither a gain of 0 nor one of prestige puts a bubble on its way.
    bubbles.SpawnResourceBubble(GameParamType::Soft, 0, flight);
    bubbles.SpawnResourceBubble(GameParamType::Prestige, 5, flight);
    EXPECT_TRUE(bubbles.GetLiveViews().empty());

    bubbles.SpawnResourceBubble(GameParamType::Soft, 25, flight);
    // The 25 fly as ten bubbles, not as one for each unit.
    ASSERT_EQ(bubbles.GetLiveViews().size(), 10u);
    const Node& last = bubbles.GetLiveViews().back()->GetNode();
    Vec3 seenLast;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Noted only while the bubble is active, because its place says nothing once it is
            // back in the pool.
            if (last.IsActive())
                seenLast = last.GetPosition();
            return bubbles.GetLiveViews().empty();
        },
        2));
    const Vec2 counter = game.PixelOf(game.Find("CurrencyWindow/Soft"));
    // It must have come at least three quarters of the way: on a flight of 400 pixels it is last
    // seen within 100 of the counter.
    EXPECT_LT(Distance(seenLast, counter), Distance(flight.Position, counter) / 4);
}

TEST_F(Rooms, TheFirstTapOnTheWorldAfterAButtonCounts) {
    game.Start(Offline());
    // It is locked, so it stays where it is and opens nothing.
    game.Tap("MainWindow/Recipes");
    game.Tap("LemonadeBubble");
    EXPECT_TRUE(game.IsShown("ItemUnlockWindow"));
}

TEST_F(Rooms, WithoutRowsNothingIsCappedAndNoCardIsAffordable) {
    game.Start(Offline());
    auto& cards = game.Get<ItemsCardSystem>();
    cards.AddItemCards(Lemonade, 1000);
    Wallet().Tokens()->SetValue(1e6);
    // These two hold before the rows go, so the changes below come from the empty tables and not
    // from a lack of copies or tokens.
    ASSERT_GT(game.Get<ItemsFactory>().GetItemsLevelMax(), 0);
    ASSERT_EQ(cards.GetAvailableUpgradeItemsCount(), 1);

    // Edits the tables that the running game reads, so the services see the change at once.
    EditBalance().ItemStars.clear();
    EditBalance().ItemsCardsUpgradeConfig.clear();
    EXPECT_EQ(game.Get<ItemsFactory>().GetItemsLevelMax(), 0);
    EXPECT_FALSE(game.Get<ICalculateItemsCapSystem>().ItemIsCapLevel(*Room(Lemonade).GetItemData()));
    // Without a row there is no cost to meet, and the card is refused however much there is to pay
    // with.
    EXPECT_FALSE(cards.TryUpgradeItem(Lemonade));
}

TEST_F(Rooms, ARoomWithoutARowOrWithoutAnchorsIsReportedAndLeftAlone) {
    game.Start(Offline());
    Node& root = *game.Get<LevelSystem>().GetSceneRoot();
    root.Instantiate(Templates::Current().FromText("<ItemView name='Stray' itemId='99'/>"));
    // Moved to the front, so that a search in scene order meets it before the location's own
    // rooms.
    root.Instantiate(Templates::Current().FromText("<ItemView name='Bare' itemId='1'/>")).SetSiblingIndex(0);

    // The scene is already set up, so a second factory and bubble system go through it again, now
    // with the two added rooms.
    Container scope(&game.Get<Container>(), &root);
    auto& items = scope.Bind<ItemsFactory>();
    auto& bubbles = scope.Bind<ItemsBubbleSystem>();
    scope.Build();
    items.InitGameLogic();
    // Announced just before the step that raises it: the factory reports the missing row, and the
    // bubbles report the missing anchor.
    errors.Expect("no row for item 99");
    items.InitSceneObjects();
    errors.Expect("Bare needs an UnlockBubbleAnchor");
    bubbles.InitSceneObjects();

    EXPECT_EQ(items.GetItemView(99), nullptr);
    // A room without a row stays in the scene, and a click on it must open nothing.
    game.Find<ItemView>("Stray").ClickItem();
    EXPECT_FALSE(game.Get<WindowsSystem>().IsWindowOpened());
}

} // namespace
} // namespace tillside
