/*
 * Checks the formulas for prices, income, boosts and currency against numbers worked out by hand.
 * Most tests fill the table, call Start and ask IMath for a value by parameter type, level and
 * target. The income tests read the rate per second from the Income currency instead, which must
 * follow each upgrade, played boost and expiry without a further call. Table changes are followed
 * by a new Start, which also puts the rooms back to their start levels.
 */
#include "core/state/game_flags.h"
#include "economy/boosts/boost_system.h"
#include "economy/boosts/items_boost_system.h"
#include "economy/currency/currency_conversion_system.h"
#include "economy/currency/currency_system.h"
#include "economy/economy_rules.h"
#include "economy/formulas/math_rework_system.h"
#include "economy/formulas/math_system.h"
#include "economy/income/calculation_system.h"

#include <cmath>

namespace tillside {

namespace {

using enum GameParamType;
using Source = BoostSourceType;

// What a formula gives when its result does not fit, and what rounding makes of either infinity.
constexpr double Largest = std::numeric_limits<double>::max();

BoostConfig IncomeBoost(int id, Source source, int sourceId, float k, bool global = false) {
    return {.Id = id, .BoostSourceType = source, .SourceId = sourceId, .TargetParam = Soft, .K = k, .Global = global};
}

// The factors are the same for every room: in the newer formulas each level after the first
// multiplies the price by 1.5 and the income by 2.
ItemConfig Room(int id, int level, float value, float cycleTime) {
    ItemConfig room;
    room.ItemId = id;
    room.StartLevel = level;
    room.Value = value;
    room.CycleTime = cycleTime;
    room.UpgradePriceK = 1.5f;
    room.IncomeK = 2;
    return room;
}

class Formulas : public EconomyRules {
protected:
    void Start() { Run<ItemsBoostSystem, BoostSystem, MathSystem, CalculationSystem, CurrencyConversionSystem>(); }
    // Plays add up, so the number of times is the stack the boost reaches, unless its row limits
    // it.
    void PlayBoost(int id, int times = 1) {
        for (; times > 0; --times)
            Get<IBoostSystem>().PlayBoost(Get<IBoostSystem>().GetBoostById(id));
    }
    double Value(GameParamType type, int level, float value = 0, int target = 0, float k = 0) {
        return Get<IMath>().GetValue(type, level, value, target, k);
    }
    double PerSecond() { return Get<ICurrencySystem>().Income()->GetValue(); }
};

TEST(Rounding, KeepsTwoDigitsWithHalvesToEven) {
    // 1250 is 12.5 hundreds and goes to the even 12, while 1350 goes to 14. Below ten no fraction
    // is kept, so 6.5 becomes 6 although it has only two digits.
    const std::pair<double, double> cases[] = {
        {0, 0},     {6.5, 6},        {7.5, 8},          {99.6, 100},         {125, 120},
        {135, 140}, {1234.5, 1200},  {1250, 1200},      {1350, 1400},        {-12.5, -10},
        {-7.5, -8}, {9'960, 10'000}, {1.26e18, 1.3e18}, {INFINITY, Largest}, {-INFINITY, Largest}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(MathSystem::GetRoundedValue(value), rounded) << value;
}

TEST_F(Formulas, BothGenerationsOfPriceAndIncome) {
    table.Items = {Room(1, 0, 5, 2)};
    table.Progressions = {{.ParamType = ItemPrice, .K1 = 2, .K2 = 3}};
    Start();
    struct Case {
        GameParamType Type;
        int Level, Room;
        float K;
        double Older, Newer;
    };
    // Income drops the fraction where prices are rounded: 7.5 gives 7 and not 8. At level 3 the
    // older formula is 7.5 x 3 = 22.5, so 22, and the newer one 7.5 x 2 x 2 = 30.
    const Case cases[] = {
        {ItemPrice, 0, 1, 0, 7.5, 7.5}, // not rounded
        {ItemPrice, 4, 1, 0, 120, 25},  // 7.5 x 16 + 3; 7.5 x 3.375
        {ItemPrice, 4, 1, 3, 120, 200}, // 7.5 x 27
        {ItemPrice, 4, 9, 0, 120, 120}, // no such room
        {ItemIncome, 0, 9, 0, 7, 7},
        {ItemIncome, 3, 1, 0, 22, 30},
        {ItemIncome, 200, 1, 0, 1500, Largest}, // beyond a float
        {MaxOfflineTime, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Names the index of the case when a check fails.
        SCOPED_TRACE(&c - cases);
        // The formulas are switched on the running system, so both columns are tested on the same
        // room and table.
        Get<IMathReworked>().SetMathLogic(false);
        EXPECT_EQ(Value(c.Type, c.Level, 7.5f, c.Room, c.K), c.Older);
        Get<IMathReworked>().SetMathLogic(true);
        EXPECT_EQ(Value(c.Type, c.Level, 7.5f, c.Room, c.K), c.Newer);
    }
}

TEST_F(Formulas, ARoomsBoostsAddUpAndTheOverallOnesMultiplyThem) {
    table.Boosts = {IncomeBoost(1, Source::InventoryItemsBoost, 1, 0, true),
                    IncomeBoost(10, Source::AllItemsBoost, 0, 3, true),
                    IncomeBoost(11, Source::TargetItemBoost, 1, 2),
                    IncomeBoost(12, Source::ItemCardBoost, 1, 1.5f),
                    IncomeBoost(13, Source::TargetItemBoost, 2, 100),
                    IncomeBoost(14, Source::CharacterCardBoost, 1, 0.25f, true),
                    IncomeBoost(15, Source::Store, 1, 50, true)};
    Start();
    Get<IBoostSystem>().GetBoostById(1)->SetBoostK(0.3f);
    EXPECT_EQ(Value(ItemIncome, 1, 10, 1), 12) << "1.3 is a little less as a float";

    Get<IBoostSystem>().GetBoostById(1)->SetBoostK(0.5f);
    // Boosts 11 and 12 are played twice, which makes 2 x 2 = 4 and 2 x 1.5 = 3. Boost 13 is for
    // room 2 and must not count.
    for (const int id : {10, 11, 11, 12, 12, 13, 14, 15})
        PlayBoost(id);
    // Comes to 225. The last 0.5 is the store boost, whose 50 is a percentage, while the other
    // overall boosts are shares already.
    EXPECT_EQ(Value(ItemIncome, 1, 10, 1), 10 * (3 + 4 + 3) * (1 + 0.5 + 0.25 + 0.5));
    // Takes the target boost of this room alone, 2 x 2, and the card level is the number of times
    // boost 12 was played.
    EXPECT_EQ(Value(ItemStarsBoostValue, 1, 10, 1), 4);
    EXPECT_EQ(Value(ItemCardLevel, 1), 2);
}

TEST_F(Formulas, ProgressionsAndCycleTime) {
    table.Progressions = {{.ParamType = Soft, .K1 = 2, .K2 = 4}};
    table.Boosts = {IncomeBoost(3, Source::Store, 0, 0.5f, true),
                    {.Id = 4, .SourceId = 1, .TargetParam = CycleDelay, .K = 2},
                    {.Id = 5, .TargetParam = CycleDelay, .K = 4, .Global = true}};
    Start();
    EXPECT_EQ(Value(Soft, 0, 10), 0);
    // Each level doubles the value and adds 4: 10, then 24, then 52.
    EXPECT_EQ(Value(Soft, 3, 10), 52);
    PlayBoost(3, 2);
    // Two plays of 0.5 make 1, so the 10 grows by its full amount to 20. A third play makes 1.5,
    // and 10 x 1.5 is only 15.
    EXPECT_EQ(Value(Soft, 1, 10), 20) << "a sum of 1 is a share";
    PlayBoost(3);
    EXPECT_EQ(Value(Soft, 1, 10), 15) << "a sum above 1 is a factor";
    // There is no progression row for this type, and that is an error, not a value of 0.
    EXPECT_THROW(Value(Exp, 1, 10), std::runtime_error);

    PlayBoost(4);
    PlayBoost(5);
    // Cycle boosts divide the time one after another: 12 / 2 / 4 = 1.5. Room 2 has the global one
    // only, so 12 / 4 = 3.
    EXPECT_EQ(Value(CycleDelay, 1, 12, 1), 1.5);
    EXPECT_EQ(Value(CycleDelay, 1, 12, 2), 3);
}

TEST_F(Formulas, CardCostsAndEquipmentLevels) {
    table.CharacterCardUpgradeConfigs = {
        {Quality::Common, 2, 20, 3}, {Quality::Rare, 2, 40, 5}, {Quality::Rare, 3, 90, 8}};
    table.Progressions = {{.ParamType = InventoryItemExp, .K1 = 2}};
    InventoryItemConfig& hat = table.InventoryItems.emplace_back();
    hat.Id = 7;
    hat.ExpValue = 100;
    hat.MaxLevel = 3;
    hat.BoostK = 2;
    Start();
    // Rows are found by the level to be reached, so a card at level 1 uses the rows for level 2,
    // and the target picks the quality.
    EXPECT_EQ(Value(CharacterCardUpgradeCards, 1, 0, 2), 5);
    EXPECT_EQ(Value(CharacterCardUpgradePrice, 1, 0, 1), 20);
    EXPECT_EQ(Value(CharacterCardUpgradePrice, 2, 0, 1), 90) << "the last row, whatever its quality";

    // Level 2 takes 100 and level 3 another 200, so 250 is 150 / 200 = 0.75 of the way. At the
    // last level progress goes on past 1: (1100 - 300) / 400 = 2.
    for (const auto& [exp, level, progress] : {std::tuple{0.f, 1, 0.0}, {100, 2, 0}, {250, 2, 0.75}, {1100, 3, 2}}) {
        EXPECT_EQ(Value(InventoryItemLevel, 0, exp, 7), level) << exp;
        EXPECT_EQ(Value(InventoryItemExpProgress, 0, exp, 7), progress) << exp;
    }
    // An item without a row counts as level 1.
    EXPECT_EQ(Value(InventoryItemLevel, 0, 1100, 8), 1);
    // The base of 5 plus 2 for each level after the first.
    EXPECT_EQ(Value(InventoryItemSoftBoost, 3, 5, 7), 9);
}

TEST_F(Formulas, IncomeFollowsRoomsStarsAndBoostsThatRunOut) {
    table.Items = {Room(1, 1, 5, 2), Room(2, 0, 8, 4)};
    table.ItemStars = {{.ItemId = 2, .Levels = 1}};
    table.Boosts = {IncomeBoost(3, Source::Store, 0, 100, true), IncomeBoost(4, Source::TargetItemBoost, 2, 3),
                    IncomeBoost(5, Source::CharacterCardBoost, 7, 0.5f)};
    table.Boosts[0].Duration = 60;
    Start();
    // Room 1 earns 5 / 2 = 2.5 a second. One second gives 2 and three give 7.5, so 8, both halves
    // going to the even number.
    EXPECT_EQ(Get<ICalculationSystem>().GetIncomeByTime(1), 2);
    EXPECT_EQ(Get<ICalculationSystem>().GetIncomeByTime(3), 8);

    Get<IItemsFactory>().Upgrade(*Get<IItemsFactory>().GetItemData(2));
    // Room 2 now adds 8 / 4 = 2. Its star boost at a stack of 2 multiplies that by 6, and 2.5 + 12
    // = 14.5.
    EXPECT_EQ(PerSecond(), 4.5);
    Get<IItemsBoostSystem>().UpdateItemBoost(2, 2);
    EXPECT_EQ(PerSecond(), 14.5);
    PlayBoost(3);
    // A store boost of 100 percent doubles the income until its 60 seconds are over.
    EXPECT_EQ(PerSecond(), 29);
    Get<IBoostSystem>().Advance(60);
    EXPECT_EQ(PerSecond(), 14.5);
    // A worker in a slot, and out of it again.
    tillside::Boost& worker = *Get<IBoostSystem>().GetBoostById(5);
    Get<IBoostSystem>().SetStack(worker, 2);
    EXPECT_EQ(PerSecond(), 29);
    // Setting the counter on the boost itself must bring the income up to date as well, just as
    // SetStack does.
    worker.SetCounter(0);
    EXPECT_EQ(PerSecond(), 14.5);

    // The stars are counted from the level, which here is back at 0, and not taken from the save.
    Save();
    Start();
    EXPECT_EQ(Get<IBoostSystem>().GetBoostById(4)->GetCounter(), 0);
    // At level 1 the room has one star, so the rate is 2.5 + 2 x 3 = 8.5.
    table.Items[1].StartLevel = 1;
    Start();
    EXPECT_EQ(PerSecond(), 8.5);
}

TEST_F(Formulas, PricesInHardCurrency) {
    table.TimeToHardConversionRate = 2;
    table.HardToTavokiCoinConversionRate = 1.5f;
    table.Items = {Room(1, 0, 10, 1)};
    Start();
    const auto& conversion = Get<ICurrencyConversionSystem>();
    EXPECT_EQ(conversion.TimeToHard(0.5), 0);
    EXPECT_EQ(conversion.TimeToHard(1), 1);
    // 3 x 1.5 = 4.5 is rounded up.
    EXPECT_EQ(conversion.HardToReal(3), 5);
    // The price depends on income per second. The only room is at level 0 and earns nothing, so
    // the result is the lowest int; a room has to earn before the price means something.
    EXPECT_EQ(conversion.SoftToHard(100), std::numeric_limits<int>::min());
    Get<IItemsFactory>().Upgrade(*Get<IItemsFactory>().GetItemData(1));
    // At 10 a second, 910 is worth 91 seconds of income.
    EXPECT_EQ(conversion.SoftToHard(910), 4);
    EXPECT_EQ(CalculateHardCurrency().GetHardPriceFromResources(CharacterCards, 3), 21);
    EXPECT_EQ(CalculateHardCurrency().GetHardPriceFromResources(Tokens, 3), 7);
}

TEST_F(Formulas, OnlyAnOldSaveKeepsTheOlderFormulas) {
    Run<MathReworkSystem>();
    EXPECT_TRUE(Get<MathReworkSystem>().IsReworkCompleted());

    // A finished tutorial without a record of the switch marks an old save. The first run was not
    // saved, so there is no such record yet.
    game.Get<GameFlags>().Set(GameFlag::TutorialFinished);
    Run<MathReworkSystem>();
    EXPECT_FALSE(Get<MathReworkSystem>().IsReworkCompleted());
    // A new level completes the switch, and once saved it holds although the tutorial flag is
    // still set.
    Get<MathReworkSystem>().InitNewLevelLogic();
    Save();
    Run<MathReworkSystem>();
    EXPECT_TRUE(Get<MathReworkSystem>().IsReworkCompleted());
}

TEST(Boosts, ReplaysStackOrAddTime) {
    struct Case {
        int MaxCount;
        bool AddsTime;
        int Plays, Counter;
        float Value, Left;
    };
    // A limit of 3 stops the counter and the value at 3 x 0.5, while a limit of 0 means none. With
    // added time the second play brings 60 + 30 more, 150 in all, and the value stays at 0.5.
    for (const Case c : {Case{3, false, 4, 3, 1.5f, 60}, {0, false, 4, 4, 2, 60}, {0, true, 2, 2, 0.5f, 150}}) {
        const BoostConfig row{.K = 0.5f,
                              .Duration = 60,
                              .NextDurationDelta = 30,
                              .MaxCount = c.MaxCount,
                              .IncludePrevDuration = c.AddsTime};
        tillside::Boost boost(row);
        for (int play = 0; play < c.Plays; ++play)
            boost.Play();
        EXPECT_EQ(std::tuple(boost.GetCounter(), boost.GetBoostValue(), boost.GetLeftDuration()),
                  std::tuple(c.Counter, c.Value, c.Left));
    }
}

TEST_F(Formulas, ANewLocationClearsOnlyTheBoostsThatEndWithTheOld) {
    table.Boosts = {{.Id = 3, .Duration = 60}, {.Id = 4, .ClearMigrates = true}, {.Id = 5}};
    // Boost 99 has no row in the table and 5 was not played, so neither may appear in what is
    // written later.
    Store("BOOSTS", R"({"Items":[{"Id":3,"State":1,"LeftDuration":20.5,"Counter":2,"TargetId":7},)"
                    R"({"Id":4,"State":1,"Counter":1},{"Id":99,"State":1,"Counter":1}]})");
    Run<BoostSystem>();
    EXPECT_EQ(Get<IBoostSystem>().GetBoostById(4)->GetCounter(), 1);
    // Nothing was saved in between, so this run loads the same record. Boost 3 keeps its time,
    // counter and target, and 4 is cleared.
    Run<BoostSystem>(/*clearData=*/true);
    EXPECT_EQ(Get<BoostSystem>().GetData().JsonData,
              R"({"Items":[{"Id":3,"State":1,"LeftDuration":20.5,"Counter":2,"TargetId":7}]})");
}

} // namespace

} // namespace tillside
