/*
 * Plays the popup of one room and the window of item cards in a running offline game, then
 * compares levels, balances and widgets with what the presses should have caused. RoomPopups
 * brings the room to a level through its factory and opens the popup by tapping its bubble;
 * ItemCardsWindow first moves on to location 2. Two of the tests rewrite the star table in place,
 * and do so before the room is raised and its popup opened. Prices and costs are mostly read from
 * the game, so the checks follow the balance tables.
 */
#include "core/balance/level_tables.h"
#include "core/state/item_data.h"
#include "economy/formulas/math.h"
#include "economy/ports/level_rooms.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/image.h"
#include "screens/rooms/items_cards_upgrade_window.h"
#include "support/screen_play.h"
#include "world/items/items_card_system.h"
#include "world/views/bubbles/resource_bubbles.h"

#include <gmock/gmock.h>

namespace tillside {
namespace {

using enum GameParamType;

constexpr int Lemonade = 1;
constexpr const char* LemonadeRoom = "LemonadeBubble";
constexpr const char* UpgradeButton = "ItemUpgradeWindow/Upgrade";

class RoomPopups : public ScreenPlay {
protected:
    void SetUp() override { game.Start(Offline()); }

    ItemData& Room() { return *game.Get<IItemsFactory>().GetItemData(Lemonade); }
    // Unlocks the room, then buys level after level through the factory. A room already at or
    // above the level is left there, and the loop ends only once the level is reached, so ask for
    // one that the star table allows.
    void RaiseTo(int level) {
        Room().Unlock();
        while (Room().GetLevel() < level)
            game.Get<IItemsFactory>().Upgrade(Room());
    }
    // Its station stays packed, so that nothing is earned meanwhile.
    void OpenAtLevel(int level) {
        RaiseTo(level);
        game.RunFor(0.5f);
        TapToOpen(LemonadeRoom, "ItemUpgradeWindow");
    }
    // The pixel is looked up once, before the press, so the finger stays put whatever the popup
    // does meanwhile.
    void HoldUpgrade(float seconds) { game.Hold(game.PixelOf(game.Find(UpgradeButton)), seconds); }
    float Progress() { return game.Find<Slider>("ItemUpgradeWindow/Progress").GetValue(); }
};

TEST_F(RoomPopups, ARoomIsBuiltOnceItCanBePaidForAndIsPaidForOnce) {
    const double price = Room().GetConfig().Price;
    // One coin short: the popup still opens, but the tap must build nothing.
    SetBalance(Soft, price - 1);
    TapToOpen(LemonadeRoom, "ItemUnlockWindow");
    game.Tap("ItemUnlockWindow/Unlock");
    EXPECT_EQ(Room().GetLevel(), 0);

    SetBalance(Soft, 3 * price);
    // Taken before the first tap, so that the second lands on the same spot even when the popup is
    // already closing. With three prices in hand, a room paid for twice would leave one price
    // instead of two.
    const Vec2 button = game.PixelOf(game.Find("ItemUnlockWindow/Unlock"));
    game.Tap(button);
    game.Tap(button);
    game.WaitUntilGone("ItemUnlockWindow");
    EXPECT_EQ(Room().GetLevel(), 1);
    EXPECT_EQ(Balance(Soft), 2 * price);
}

TEST_F(RoomPopups, HoldingBuysLevelsAtTheirOwnPricesUntilTheMoneyRunsOut) {
    OpenAtLevel(1);
    EXPECT_EQ(Progress(), 0);
    double threeLevels = 0;
    // A second ItemData on the same config, so that prices at levels 1, 2 and 3 can be asked
    // without touching the room itself. Their sum is what the way from level 1 to level 4 costs.
    ItemData ahead(Room().GetConfig());
    for (const int level : {1, 2, 3}) {
        ahead.SetLevel(level);
        threeLevels += game.Get<IMath>().UpgradePriceOf(ahead);
    }
    SetBalance(Soft, threeLevels + 1);

    HoldUpgrade(2);
    EXPECT_EQ(Room().GetLevel(), 4);
    // Of the sum plus 1 only the 1 is left; the tolerance absorbs the rounding of several
    // subtractions.
    EXPECT_NEAR(Balance(Soft), 1, 1e-6);
    EXPECT_FALSE(IsLive(UpgradeButton));

    game.Restart();
    EXPECT_EQ(Room().GetLevel(), 4);
}

TEST_F(RoomPopups, HoldingSpeedsUpAStarFliesAndTheCapReadsMax) {
    OpenAtLevel(1);
    SetBalance(Soft, 1e9);
    const double hard = Balance(Hard);
    // Counts the frames from its own call until the level is reached. The second call therefore
    // measures 10 to 19 alone, nine levels just like 1 to 10 before it.
    const auto framesTo = [this](int level) {
        int frames = 0;
        EXPECT_TRUE(game.RunUntil([&] { return ++frames, Room().GetLevel() >= level; }));
        return frames;
    };

    game.Press(game.PixelOf(game.Find(UpgradeButton)));
    const int firstNine = framesTo(10);
    EXPECT_FALSE(game.Get<ResourceBubbleFactory>().GetLiveViews().empty());
    EXPECT_LT(framesTo(19), firstNine * 2 / 3);
    // Level 19 lies 9 levels past 10, on a stretch of 15 that ends at the cap of 25.
    EXPECT_FLOAT_EQ(Progress(), 9.0f / 15);
    // The finger is still down from the press above, so these two seconds carry the room to its
    // cap and show that holding on buys nothing beyond it.
    game.RunFor(2);
    game.Release();

    EXPECT_EQ(Room().GetLevel(), 25);
    EXPECT_EQ(Balance(Hard), hard + 3);
    EXPECT_EQ(game.TextOf(UpgradeButton), "<alpha=#65>MAX");
    EXPECT_FALSE(IsLive(UpgradeButton));
    EXPECT_FALSE(game.IsShown("ItemUpgradeWindow/StarReward"));
    EXPECT_EQ(Progress(), 1);
}

TEST_F(RoomPopups, ARoomWithoutStarsIsNeverCappedAndItsBarIsFull) {
    // The tables are handed out as const, hence the cast. With ItemId 0 no row belongs to the room
    // any more, and this has to come before the room is raised to 30.
    auto& rows = const_cast<std::vector<ItemStarsConfig>&>(game.Get<LevelTables>().ItemStars);
    for (ItemStarsConfig& row : rows)
        row.ItemId = 0;
    OpenAtLevel(30);
    SetBalance(Soft, 1e30);
    game.Tap(UpgradeButton);

    EXPECT_EQ(Room().GetLevel(), 31);
    EXPECT_EQ(Progress(), 1);
    EXPECT_TRUE(game.Find("ItemUpgradeWindow/Stars").FindAllBelow<Image>(Search::ActiveOnly).empty());
}

TEST_F(RoomPopups, StarsBeyondTheIconsAreCounted) {
    auto& rows = const_cast<std::vector<ItemStarsConfig>&>(game.Get<LevelTables>().ItemStars);
    // Copied before the rows are erased, to serve as a pattern for the new ones. The room needs at
    // least one row here, as the result of the search is used directly.
    ItemStarsConfig star = *std::ranges::find(rows, Lemonade, &ItemStarsConfig::ItemId);
    std::erase_if(rows, [](const ItemStarsConfig& row) { return row.ItemId == Lemonade; });
    // Levels 2 to 8 give seven stars, all earned at level 9: five icons are lit and the other two
    // become "+2".
    for (int level = 2; level <= 8; ++level) {
        star.Levels = level;
        rows.push_back(star);
    }
    OpenAtLevel(9);

    EXPECT_EQ(game.Find("ItemUpgradeWindow/Stars").FindAllBelow<Image>(Search::ActiveOnly).size(), 5u);
    EXPECT_EQ(game.TextOf("ItemUpgradeWindow/MoreStars"), "+2");
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(game.TextOf(UpgradeButton), "<alpha=#65>MAX");
}

TEST_F(RoomPopups, APopupStaysOnTheScreenWithItsArrowOverTheRoomAndClosesFromOutside) {
    OpenAtLevel(1);
    const Rect screen = game.Find("ItemUpgradeWindow").GetWorldRect();
    const Rect popup = game.Find("ItemUpgradeWindow/Window").GetWorldRect();
    // The left edge must be clear of the screen's border, while the top may touch it.
    EXPECT_GT(popup.Min.X, screen.Min.X);
    EXPECT_LE(popup.Max.Y, screen.Max.Y);
    EXPECT_NEAR(game.PixelOf(game.Find("ItemUpgradeWindow/Arrow")).X, game.PixelOf(game.Find(LemonadeRoom)).X, 1);

    game.Tap("ItemUpgradeWindow/Outside");
    game.WaitUntilGone("ItemUpgradeWindow");
}

class ItemCardsWindow : public ScreenPlay {
protected:
    void SetUp() override {
        game.Start(Offline());
        game.GoToLevel(2);
    }
    void OpenCards() {
        Windows().OpenWindow<ItemsCardsUpgradeWindow>();
        game.WaitFor("ItemsCardsUpgradeWindow");
    }
};

TEST_F(ItemCardsWindow, AnUpgradeRedrawsItsCardAndTurnsOffWhatCanNoLongerBePaid) {
    auto& cards = game.Get<ItemsCardSystem>();
    // The second call tops the first copy up to just the cost: for a cost of 4 it would add 3 to
    // the 1. Both items can then be upgraded as far as copies go, and money alone decides.
    for (const int item : {2, 4}) {
        cards.AddItemCards(item, 1);
        cards.AddItemCards(item, cards.GetUpgradeCost(item).Cards - 1);
    }
    const ItemCardUpgradeCost cost = cards.GetUpgradeCost(2);
    // Enough for item 2 alone. Card4 is live before the tap and must go off after it, although
    // nobody touched that card.
    SetBalance(cost.CurrencyType, cost.Currency);

    OpenCards();
    EXPECT_TRUE(IsLive("Card4/Upgrade"));
    game.Tap("Card2/Upgrade");

    EXPECT_EQ(game.TextOf("Card2/Name"), "Croissant");
    EXPECT_EQ(game.TextOf("Card2/Level"), "Level 2");
    EXPECT_THAT(game.TextOf("Card2/Copies"), testing::StartsWith("0/"));
    EXPECT_FALSE(game.IsShown("Card2/Ready"));
    EXPECT_FALSE(IsLive("Card4/Upgrade"));
}

TEST_F(ItemCardsWindow, TheCardsOfEarlierLocationsFollowUnderTheirOwnHeading) {
    OpenCards();

    // Order in the list is read from sibling indices: a lower index than the heading means the
    // card stands before it.
    const int heading = game.Find("ItemsCardsUpgradeWindow/OtherLocations").GetSiblingIndex();
    EXPECT_TRUE(game.IsShown("ItemsCardsUpgradeWindow/OtherLocations"));
    for (const char* here : {"Card2", "Card4", "Card5"})
        EXPECT_LT(game.Find(here).GetSiblingIndex(), heading) << here;
    for (const char* earlier : {"Card1", "Card3"})
        EXPECT_GT(game.Find(earlier).GetSiblingIndex(), heading) << earlier;
}

} // namespace
} // namespace tillside
