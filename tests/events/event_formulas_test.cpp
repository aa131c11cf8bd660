// The formulas of an event's level: their own rounding, the star factor of the segment reached, and boosts that
// multiply where the main game's add.
#include "economy/boosts/boost_system.h"
#include "economy/boosts/items_boost_system.h"
#include "economy/economy_rules.h"
#include "events/level/event1_math_system.h"

#include <cmath>

namespace tillside {
namespace {

using enum GameParamType;
using Source = BoostSourceType;

// BaseValue is fixed and K carries the strength a test chooses. The row says what a boost would
// do; it has no effect on a value until PlayBoost runs it.
BoostConfig Row(int id, Source source, int sourceId, float k, GameParamType target = Soft, bool global = false) {
    return {.Id = id,
            .BoostSourceType = source,
            .SourceId = sourceId,
            .TargetParam = target,
            .BaseValue = 1.1f,
            .K = k,
            .Global = global};
}

ItemConfig Room(int id, float upgradePriceK) {
    ItemConfig room;
    room.ItemId = id;
    room.Value = 10;
    room.UpgradePriceK = upgradePriceK;
    return room;
}

// A test fills the progressions, rooms, stars or card rows of the table first and then calls
// Start, which adds the boosts and runs the systems over that table. Event1MathSystem is the one
// that answers as IMath in Value.
class EventFormulas : public EconomyRules {
protected:
    // Boosts 1 and 2 at value 0 and the all-rooms boost, which every event table has, and those of a test.
    void Start(std::vector<BoostConfig> boosts = {}) {
        table.Boosts = {Row(1, Source::InventoryItemsBoost, 0, 0, Soft, true),
                        Row(2, Source::OverAllSoftBoost, 0, 0, Soft, true),
                        Row(10, Source::AllItemsBoost, 0, 3, Soft, true)};
        std::ranges::move(boosts, std::back_inserter(table.Boosts));
        Run<ItemsBoostSystem, BoostSystem, Event1MathSystem>();
    }
    void PlayBoost(int id) { Get<IBoostSystem>().PlayBoost(Get<IBoostSystem>().GetBoostById(id)); }
    // The target's meaning depends on the type: a room's id for prices, income and delays, a card
    // quality for upgrade costs. A k other than 0 is a growth factor that takes the place of the
    // table's.
    double Value(GameParamType type, int level, float value = 0, int target = 0, float k = 0) {
        return Get<IMath>().GetValue(type, level, value, target, k);
    }
};

// Ties go to the even neighbour: 1250 is 12.5 hundreds and gives 1200, while 1350 is 13.5 and
// gives 1400. Below ten the same rule rounds to whole numbers, so 6.5 gives 6 and 7.5 gives 8. A
// negative value keeps fewer digits, -123 giving -100, and 5'000'000'000, beyond 32 bits, is not
// capped.
TEST(EventRounding, KeepsTwoLeadingDigitsOfTheValueCutTo32Bits) {
    const std::pair<double, float> cases[] = {{1234.5, 1200},
                                              {1250, 1200},
                                              {1350, 1400},
                                              {150, 150},
                                              {25, 25},
                                              {7.5, 8},
                                              {6.5, 6},
                                              {0.5, 0},
                                              {1.5, 2},
                                              {99.5, 100},
                                              {12'345'678, 12'000'000},
                                              {-123, -100},
                                              {2'147'483'647, 2'100'000'000},
                                              {5'000'000'000, 5'000'000'000}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(Event1MathSystem::GetRoundedValue(value), rounded) << value;
}

TEST_F(EventFormulas, SoftIsRoundedOnceForLocalBoostsAndAgainForGlobalOnes) {
    table.Progressions = {{.ParamType = Soft, .K1 = 1.15f, .K2 = 0}};
    Start({Row(20, Source::ItemBoost, 7, 1.5f), Row(21, Source::OverAllSoftBoost, 0, 0.5f, Soft, true)});
    EXPECT_EQ(Value(Soft, 0, 100), 0);
    // Growth starts at the second level: 100 x 1.15^2 = 132.25, of which two digits are kept.
    // Level 0 earns nothing.
    EXPECT_EQ(Value(Soft, 3, 100, 7), 130) << "132.25";
    PlayBoost(20);
    // 130 x 1.5 = 195 stands as it is; a second rounding would have made it 200.
    EXPECT_EQ(Value(Soft, 3, 100, 7), 195) << "not rounded again";
    EXPECT_EQ(Value(Soft, 3, 100, 8), 130) << "another room's boost";
    PlayBoost(21);
    // The global boost is followed by a rounding: 195 x 1.5 = 292.5, which becomes 290.
    EXPECT_EQ(Value(Soft, 3, 100, 7), 290) << "195 x 1.5";
}

TEST_F(EventFormulas, PricesGrowByTheRoomsFactorOrElseByTheTable) {
    table.Items = {Room(1, 1.2f)};
    table.Progressions = {{.ParamType = ItemPrice, .K1 = 2, .K2 = 3}};
    Start();
    EXPECT_EQ(Value(ItemPrice, 5, 50, 1), 100) << "50 x 1.2^4 = 103.68";
    EXPECT_EQ(Value(ItemPrice, 0, 50, 1), 50);
    // The table's formula raises its factor to the level itself, while a room's factor or a given
    // one uses the level less one. So the given factor 2 makes 50 x 2^2 = 200, and the table's 2
    // makes 403, rounded to 400.
    EXPECT_EQ(Value(ItemPrice, 3, 50, 9), 400) << "no such room: 2^3 x 50 + 3";
    EXPECT_EQ(Value(ItemPrice, 3, 50, 1, 2), 200) << "a factor given";
}

TEST_F(EventFormulas, IncomeGrowsByTheFactorOfTheStarStillToEarn) {
    table.Items = {Room(1, 1), Room(2, 1)};
    table.ItemStars = {{.ItemId = 1, .Levels = 10, .IncomeK = 1.1f}, {.ItemId = 1, .Levels = 25, .IncomeK = 1.2f}};
    Start();
    const float value = 10;
    // At level 9 the star at 10 is the next one, so its 1.1 applies to the whole growth: 10 x
    // 1.1^8 = 21.4, rounded down to 21. At level 10 that star is earned and 1.2 takes over from
    // the first level on. Past the last star its factor stays.
    EXPECT_EQ(Value(ItemIncome, 9, value, 1), std::floor(value * static_cast<float>(std::pow(1.1f, 8))));
    EXPECT_EQ(Value(ItemIncome, 10, value, 1), std::floor(value * static_cast<float>(std::pow(1.2f, 9))));
    EXPECT_EQ(Value(ItemIncome, 30, value, 1), std::floor(value * static_cast<float>(std::pow(1.2f, 29))));
    EXPECT_EQ(Value(ItemIncome, 7, 10.5f, 2), 73) << "no stars: value x level, rounded down";
    // 3e38 x 1e10 is beyond the range of a float; the result is the largest double and not
    // infinity.
    EXPECT_EQ(Value(ItemIncome, 2, 3e38f, 2, 1e10f), std::numeric_limits<double>::max());
}

TEST_F(EventFormulas, RoomBoostsMultiplyAndTheStoresMultiplyTheWhole) {
    table.Items = {Room(1, 1)};
    Start({Row(30, Source::TargetItemBoost, 1, 1), Row(31, Source::TargetItemBoost, 1, 1),
           Row(32, Source::Store, 0, 2, Soft, true)});
    EXPECT_EQ(Value(ItemStarsBoostValue, 0, 0, 1), 0) << "no star earned";
    PlayBoost(30);
    PlayBoost(31);
    // Two boosts of 1.1 on the same room give 1.1 x 1.1; adding their gains would give 1.2.
    EXPECT_FLOAT_EQ(Value(ItemStarsBoostValue, 0, 0, 1), 1.21f);
    // 100 x 1.21 from the stars; the store's boost doubles it.
    EXPECT_EQ(Value(ItemIncome, 1, 100, 1, 1), 121);
    PlayBoost(32);
    EXPECT_EQ(Value(ItemIncome, 1, 100, 1, 1), 242);
    PlayBoost(10);
    // The 3 of boost 10 joins the stars' factor before the store doubles the sum: 100 x 4.21 x 2 =
    // 842. Multiplied in, it would give 726.
    EXPECT_EQ(Value(ItemIncome, 1, 100, 1, 1), std::floor(100 * (1.21f + 3) * 2.0)) << "the all-rooms boost adds";
}

TEST_F(EventFormulas, CardsTimesAndTheOfflineLimit) {
    table.CharacterCardUpgradeConfigs = {{.Quality = Quality::Common, .Level = 2, .Price = 40, .Cards = 5},
                                         {.Quality = Quality::Common, .Level = 3, .Price = 90, .Cards = 10}};
    Start({Row(40, Source::ItemCycleBoost, 4, 2, CycleDelay), Row(41, Source::None, 0, 3600, MaxOfflineTime)});
    const int common = static_cast<int>(Quality::Common);
    // Rows are keyed by the level an upgrade leads to, so a card at level 1 reads the row of level
    // 2.
    EXPECT_EQ(Value(CharacterCardUpgradeCards, 1, 0, common), 5);
    EXPECT_EQ(Value(CharacterCardUpgradePrice, 1, 0, common), 40);
    EXPECT_EQ(Value(CharacterCardUpgradeCards, 7, 0, common), 10) << "beyond the table: its last row";
    EXPECT_EQ(Value(MaxOfflineTime, 0), 0) << "no offline boost running";
    PlayBoost(41);
    EXPECT_EQ(Value(MaxOfflineTime, 0), 3600);
    PlayBoost(40);
    // The boost divides the delay, 10 / 2 = 5, and only for its own room 4; room 5 keeps its 10.
    EXPECT_EQ(Value(CycleDelay, 0, 10, 4), 5);
    EXPECT_EQ(Value(CycleDelay, 0, 10, 5), 10);
    EXPECT_EQ(Value(Tokens, 3, 10), 0) << "a type without a formula";
}

} // namespace
} // namespace tillside
