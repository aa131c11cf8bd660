/*
 * Plays the whole game through the Play fixture to check what happens to boosts, currencies,
 * ranks, reset rewards and offline income when time passes, the level changes or the game is
 * started again. A test starts the game, brings the economy to a known state through Claim or a
 * system's own methods, moves it on with RunFor, a restart, a new level or the world's clock, and
 * reads the systems back. Expected values come from the balance table where it holds them, so
 * those checks follow a change of the table.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/state/game_progress_factory.h"
#include "economy/boosts/boost_system.h"
#include "economy/boxes/store_box_storage_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/income/level_offline_system.h"
#include "economy/income/offline_income_system.h"
#include "economy/inventory/inventory_system.h"
#include "economy/prestige/game_reset_system.h"
#include "economy/rewards/rank_system.h"
#include "economy/rewards/reward_system.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "support/busiest_level.h"
#include "support/play.h"

namespace tillside {

namespace {

using enum GameParamType;

constexpr int HalfHourBoost = 21;
constexpr int FourHourBoost = 22;

class EconomyPlay : public Play {
protected:
    void Claim(const std::vector<Reward>& rewards) {
        game.Get<IRewardSystem>().ClaimRewards(rewards, GetRewardPlace::Task);
    }
    double Balance(GameParamType type) { return game.Get<ICurrencySystem>().GetCurrencyValue(type); }
    const tillside::Boost& BoostOf(int id) { return *game.Get<IBoostSystem>().GetBoostById(id); }
    const BalanceConfig& Table() { return game.Get<GameBalanceConfigs>().DefaultBalance(); }
};

TEST_F(EconomyPlay, TimeAwayRunsDownBoostsAndTimers) {
    game.Start(PastTutorial());
    Claim({{Boost, 0, HalfHourBoost}, {Boost, 0, FourHourBoost}, {MaxOfflineTime, 0, 600}});
    // The timer's 3600 seconds are fewer than the 10800 spent away, so it has to be complete on
    // return.
    game.Get<GameProgressFactory>().CreateProgress(GameProgressOwnerType::X2Cash, Timer, 3600,
                                                   {.Updatable = true, .Global = true});
    // The clock moves while the game is closed, so the three hours count as absence and not as
    // play.
    game.Close();
    world.Clock.Advance(TimeSpan::FromHours(3));
    game.Start(PastTutorial());

    EXPECT_EQ(BoostOf(HalfHourBoost).GetCounter(), 0);
    // Four hours less three leave 3600 seconds. The tolerance of 15 allows for time that passes
    // around the close and the start.
    EXPECT_NEAR(BoostOf(FourHourBoost).GetLeftDuration(), 3600, 15);
    EXPECT_TRUE(game.Get<GameProgressFactory>().GetProgress(GameProgressOwnerType::X2Cash, Timer)->IsCompleted());
    EXPECT_NEAR(game.Get<ILevelOfflineSystem>().GetOfflineTime(), 3 * 3600, 15);
    // The claimed 600 seconds come on top of the table's limit and have to survive the close.
    EXPECT_EQ(game.Get<ILevelOfflineSystem>().GetMaxOfflineTime(), Table().MaxOfflineTime + 600);
}

TEST_F(EconomyPlay, AMoveLeavesBehindOnlyWhatBelongsToTheLocation) {
    game.Start(PastTutorial());
    // Read before anything is claimed, because the move has to bring the balance back to this
    // value and not to zero.
    const double startingSoft = Balance(Soft);
    Claim({{Soft, 0, 900},
           {Hard, 0, 7},
           {Tokens, 0, 8},
           {Box2, 0, 2},
           {CharacterCards, 3, 4},
           {InventoryItem, 1, 2},
           {Boost, 0, FourHourBoost}});
    auto& upgrades = game.Get<IProfitUpgradesSystem>();
    int boughtBoost = 0;
    // Every upgrade of this type is used, and boughtBoost keeps the boost id of the last one.
    for (const ProfitUpgradesConfig* upgrade : upgrades.GetUpgrades()) {
        if (upgrade->Type == UpgradesConfigType::ItemBoost) {
            upgrades.UseUpgrade(*upgrade);
            boughtBoost = upgrade->Param1;
        }
    }
    game.RunFor(1);
    // A plain restart keeps both the bought boost and the 900, which proves that their loss
    // further down is the work of the move.
    game.Restart();
    ASSERT_EQ(BoostOf(boughtBoost).GetCounter(), 1);
    ASSERT_EQ(Balance(Soft), startingSoft + 900);

    game.GoToLevel(2);
    EXPECT_EQ(Balance(Soft), startingSoft);
    EXPECT_EQ(BoostOf(boughtBoost).GetCounter(), 0);
    // The list of bought upgrades has to be emptied too, or the new location would count them as
    // already bought.
    EXPECT_EQ(game.Get<ProfitUpgradesSystem>().GetData().JsonData, R"({"Data":[]})");
    EXPECT_EQ(std::pair(Balance(Hard), Balance(Tokens)), std::pair(7.0, 8.0));
    EXPECT_EQ(game.Get<IStoreBoxStorageSystem>().GetAllBoxesAmount(), 2);
    EXPECT_EQ(game.Get<ICharacterCardFactory>().GetById(3)->GetAmount(), 4);
    // An amount of 2 makes two separate entries in the inventory, not one entry with a count.
    EXPECT_EQ(game.Get<IInventorySystem>().GetAllItems().size(), 2u);
    // This boost came as a reward and stays, while the one bought as an upgrade of the location is
    // gone.
    EXPECT_TRUE(BoostOf(FourHourBoost).IsActive());
}

TEST_F(EconomyPlay, RanksEarnedTogetherAreShownInTurn) {
    game.Start(PastTutorial());
    const std::vector<RankConfig>& ranks = Table().RankConfigs;
    // The sum is exactly the cost of the first two rows, so the rank has to go from 1 to 3 in a
    // single gain.
    Claim({{Exp, 0, static_cast<float>(ranks[0].Exp + ranks[1].Exp)}});
    EXPECT_EQ(game.Get<RankSystem>().GetRank(), 3);
    game.RunFor(2);
    // Read before the windows are tapped. The ranks are paid by now, and closing their windows
    // must not pay them again.
    const double paid = Balance(Hard);
    EXPECT_GT(paid, 0);

    int shown = 0;
    // The bound of 5 ends the loop if a window keeps coming back, and the count below then fails.
    for (; game.IsShown("NewRankWindow") && shown < 5; ++shown) {
        game.Tap("NewRankWindow/Continue");
        game.RunFor(2);
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Balance(Hard), paid);
}

TEST_F(EconomyPlay, TheRewardOfAResetWaitsThroughARestartAndPaysOnce) {
    game.Start(PastTutorial());
    game.GoToLevel(BusiestLevelId(game.Get<Container>()));
    const int last = game.Get<LevelSystem>().GetLevelId();
    game.Get<GameResetSystem>().Reset();
    game.RunUntilPlaying();
    // The restart falls between the reset and the claim, so the waiting reward has to come from
    // the save. The prestige is already paid at this point.
    game.Restart();
    EXPECT_LT(game.Get<LevelSystem>().GetLevelId(), last);
    EXPECT_EQ(Balance(Prestige), Table().GameResetPrestige);

    game.WaitFor("GameResetRewardWindow");
    game.Tap("GameResetRewardWindow/Continue");
    // A second claim straight after the window's own. A double payment would show below as twice
    // the first reward's amount.
    game.Get<GameResetSystem>().ClaimReward();
    game.RunFor(1);
    game.KillAndRestart();
    EXPECT_FALSE(game.IsShown("GameResetRewardWindow"));
    const Reward& first = Table().GameResetConfig[0].Rewards[0];
    EXPECT_EQ(Balance(first.Type), first.Amount);
    // Compares addresses, so it has to be the table's second row itself and not an equal copy.
    EXPECT_EQ(game.Get<GameResetSystem>().GetConfig(), &Table().GameResetConfig[1]);
}

TEST_F(EconomyPlay, TheOfflineIncomeIsOfferedAfterALongAbsenceAndPaidOnce) {
    game.Start(PastTutorial());
    auto& offers = game.Get<OfflineIncomeSystem>();
    auto& away = game.Get<ILevelOfflineSystem>();
    auto& flags = game.Get<GameFlags>();
    const float threshold = static_cast<float>(Table().ReturnWindowShowOfflineTime);
    const float limit = static_cast<float>(offers.GetMaxOfflineTime());
    // The cases below that use the limit are refused for their flag alone, which holds only if the
    // limit is long enough by itself.
    ASSERT_GT(limit, threshold);

    // Each row puts one flag in a given state for one length of absence. The first two rows fix
    // the comparison as a strict one: the threshold itself gives no offer, one second more does.
    const struct {
        const char* What;
        float Away;
        GameFlag Flag;
        bool Set;
        bool Offered;
    } cases[] = {
        {"not long enough", threshold, GameFlag::ReturnWindowClose, false, false},
        {"long enough", threshold + 1, GameFlag::ReturnWindowClose, false, true},
        {"before the tutorial ends", limit, GameFlag::TutorialFinished, false, false},
        {"during a tutorial", limit, GameFlag::TutorialRunning, true, false},
        {"on the return that is not to be offered", limit, GameFlag::ReturnWindowClose, true, false},
    };
    const auto turn = [&](GameFlag flag, bool on) {
        if (on) {
            // Clears both scopes, since a flag left in either one could still count as set.
            flags.Set(flag, FlagScope::Global, false);
        } else {
            flags.Remove(flag, FlagScope::Global);
            flags.Remove(flag, FlagScope::Level);
        }
    };
    for (const auto& [what, seconds, flag, set, offered] : cases) {
        const bool had = flags.Has(flag);
        turn(flag, set);
        away.SetOfflineTime(seconds);
        EXPECT_EQ(offers.MakeOffer(), offered) << what;
        EXPECT_EQ(offers.GetUnpaid() > 0, offered) << what;
        // MakeOffer uses this flag up in every case, also when it makes no offer, so one skipped
        // return does not block the next.
        EXPECT_FALSE(flags.Has(GameFlag::ReturnWindowClose)) << what << ": it asks once";
        // Empties the unpaid amount, or the next row would start with an offer already waiting.
        offers.Pay();
        turn(flag, had);
    }

    // Only the longest absence that the level pays for is paid, and at least a little.
    away.SetOfflineTime(limit);
    ASSERT_TRUE(offers.MakeOffer());
    const double offer = offers.GetUnpaid();
    EXPECT_GE(offer, 100);
    offers.Pay();
    away.SetOfflineTime(limit * 3);
    ASSERT_TRUE(offers.MakeOffer());
    EXPECT_EQ(offers.GetUnpaid(), offer);

    // An unpaid offer is made again, and added to.
    away.SetOfflineTime(0);
    // No time away adds nothing, but the offer from the tripled absence is still unpaid, so there
    // is one to show. The full absence after it adds a second share, which makes 2 * offer.
    EXPECT_TRUE(offers.MakeOffer());
    away.SetOfflineTime(limit);
    EXPECT_TRUE(offers.MakeOffer());
    EXPECT_EQ(offers.GetUnpaid(), 2 * offer);

    const double soft = Balance(Soft);
    EXPECT_EQ(offers.Pay(), 2 * offer);
    // Pay returns what it paid, so an empty second call gives 0 and leaves the balance alone.
    EXPECT_EQ(offers.Pay(), 0);
    EXPECT_EQ(Balance(Soft), soft + 2 * offer);
}

TEST_F(EconomyPlay, DoublingTheOfflineIncomePaysItTwiceForHardCurrency) {
    game.Start(PastTutorial());
    auto& offers = game.Get<OfflineIncomeSystem>();
    auto& wallet = game.Get<ICurrencySystem>();
    const int price = offers.GetDoublingPrice();
    ASSERT_GT(price, 0);
    game.Get<ILevelOfflineSystem>().SetOfflineTime(static_cast<float>(offers.GetMaxOfflineTime()));
    ASSERT_TRUE(offers.MakeOffer());
    const double offer = offers.GetUnpaid();
    const double soft = Balance(Soft);

    // On the server as well.
    const auto setHard = [&](double value) {
        // Adds the difference to the present balance, which may be negative, and runs the game
        // until the change is answered.
        Task<bool> set = wallet.AddHardCurrencyValue(value - Balance(Hard), GetRewardPlace::Cheats);
        ASSERT_TRUE(game.RunUntil([&] { return set.IsDone(); }));
    };
    setHard(price - 1);
    Task<std::optional<double>> refused = offers.BuyDoubling();
    // One coin short is refused at once, before the game runs a step. The result is nullopt, and
    // neither balance nor the offer changes.
    ASSERT_TRUE(refused.IsDone()) << "without asking the server";
    EXPECT_EQ(refused.GetResult(), std::nullopt);
    EXPECT_EQ(std::tuple(Balance(Hard), Balance(Soft), offers.GetUnpaid()), std::tuple(price - 1, soft, offer));

    setHard(price);
    Task<std::optional<double>> doubled = offers.BuyDoubling();
    ASSERT_TRUE(game.RunUntil([&] { return doubled.IsDone(); }));
    // The result is the whole sum paid, not only the extra half. The price is gone and nothing is
    // left unpaid.
    EXPECT_EQ(doubled.GetResult(), 2 * offer);
    EXPECT_EQ(std::tuple(Balance(Hard), Balance(Soft), offers.GetUnpaid()), std::tuple(0, soft + 2 * offer, 0));
}

} // namespace

} // namespace tillside
