/*
 * Tests the rules of the battle pass without its window. Events go in through the main task list
 * and reach the pass's own tasks; a finished task adds points, points raise the rank, and a rank
 * makes rewards available to claim. Flags decide whether the pass is open and whether the golden
 * track counts. The tests move the clock, restart or kill the game to see which of this state ends
 * with a day or a season and which is kept. Amounts come from the balance tables where possible,
 * so most checks hold when the tables are tuned.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/event_args.h"
#include "core/state/game_flags.h"
#include "core/state/game_progress.h"
#include "online/saves/save_system.h"
#include "online/time/main_time_system.h"
#include "progression/battle_pass/battle_pass_system.h"
#include "progression/battle_pass/battle_pass_task_system.h"
#include "progression/tasks/level_tasks.h"
#include "support/play.h"

#include <gmock/gmock.h>

namespace tillside {
namespace {

using enum GameEvents;

class BattlePass : public Play {
protected:
    // Asked from the game on each call, not kept, because a reference held across a restart could
    // be left dangling.
    BattlePassSystem& Season() { return game.Get<BattlePassSystem>(); }
    BattlePassTaskSystem& Tasks() { return game.Get<BattlePassTaskSystem>(); }
    GameFlags& Flags() { return game.Get<GameFlags>(); }
    double Points() { return Season().GetPoints().GetCurrentValue(); }
    const MainGameTables& Table() { return game.Get<GameBalanceConfigs>().MainGame(); }

    // What the game counts, as the main task list passes it on.
    void Happen(GameEvents kind, const EventArgs& args) { game.Get<ITaskSystem>().OnTaskAction(kind, args); }

    // Gives the first task of the kind. A table without one ends the test with the exception below
    // instead of a null pointer.
    const GameTask& TaskOf(GameEvents kind) {
        for (const GameTask* task : Tasks().GetTasks()) {
            if (task->GetType() == kind)
                return *task;
        }
        throw std::logic_error("no battle-pass task of that kind");
    }
    // Gives the first points reward of the task, not a sum, and 0 if it has none.
    double PointsOf(const GameTask& task) {
        for (const Reward& reward : task.GetConfig().Rewards) {
            if (reward.Type == GameParamType::BattlePassPoints)
                return reward.Amount;
        }
        return 0;
    }

    void Unlock() { Flags().Set(GameFlag::BattlePassUnlocked, FlagScope::Global); }

    // The server's clock moves past the next 18:00, and the game hears of it within a minute.
    void NextGameDay() {
        const int day = game.Get<MainTimeSystem>().GetCurrentDay();
        // The extra second puts the clock past the reset and not right on it. The day is read
        // before the move, so the wait below has something to compare with, and its limit of 125
        // leaves room for two checks a minute apart.
        world.Server.MoveClock(TimeSpan::FromSeconds(game.Get<MainTimeSystem>().GetSecondsToNextReset() + 1));
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<MainTimeSystem>().GetCurrentDay() > day; }, 125));
    }
};

TEST_F(BattlePass, ATaskFinishesByItselfAndItsPointsRaiseTheRankOneStepAtATime) {
    game.Start(PastTutorial());
    const GameTask& coins = TaskOf(CollectCurrency);
    // The task's own parameter and its whole need finish it with a single event, whatever numbers
    // the table holds.
    Happen(CollectCurrency, EventArgs::Of(coins.GetParam1(), coins.GetNeedCount()));
    EXPECT_TRUE(coins.IsFinished());
    EXPECT_EQ(Points(), PointsOf(coins));
    Tasks().SortTasks();
    EXPECT_EQ(Tasks().GetTasks().back(), &coins) << "a finished task goes after the others";

    // Points that pass two rows at once raise the rank by one; the next change of the points by one more.
    const int step = Season().GetPointsStep();
    // Brings the total to one point past two steps. With a step of 100 and 30 points held, the
    // change is 171 and the total 201.
    Season().GetPoints().Change(2 * step - Points() + 1);
    EXPECT_EQ(Season().GetRank(), 1);
    // A change of 0 adds nothing but makes the season look at the rank again. The first such
    // change brings rank 2; the second leaves it there, as the points pass no third row.
    Season().GetPoints().Change(0);
    EXPECT_EQ(Season().GetRank(), 2);
    Season().GetPoints().Change(0);
    EXPECT_EQ(Season().GetRank(), 2);

    // Beyond the last row the points go on.
    const double target = Table().BattlePassRewards.back().Points;
    // This change would overshoot the last row, but the total stops at the row's points; only the
    // next change goes beyond. With 3000 in the last row and 201 held, adding 3000 gives 3000, and
    // 5 more give 3005.
    Season().GetPoints().Change(target);
    Season().GetPoints().Change(5);
    EXPECT_EQ(Points(), target + 5);
}

TEST_F(BattlePass, EachKindCountsByItsOwnRule) {
    game.Start(PastTutorial());
    // Count is what the task shows after this one event. Coins count only when the first argument
    // is exactly 1, so 2 and 1.5 give 0. Amounts of money keep their fraction, as 30.5 does, while
    // sold items lose it, so 3.7 gives 3. An event that brings no amount counts as 1.
    const struct {
        GameEvents Kind;
        EventArgs Args;
        double Count;
    } cases[] = {
        {CollectCurrency, EventArgs::Of(2, 100), 0},
        {CollectCurrency, EventArgs::Of(1, 100), 100},
        {CollectCurrency, EventArgs::Of(1.5, 100), 0},
        {SpendCurrency, EventArgs::Of(1, 30.5), 30.5},
        {SellItem, EventArgs::Of(4, 3.7), 3},
        {SellItem, EventArgs::Of(4, 1), 1},
        {SellItem, EventArgs::Of(4), 1},
        {ServeVisitors, EventArgs(), 1},
        {OpenBox, EventArgs::Of(2, 1), 0},
    };
    for (const auto& [kind, args, count] : cases) {
        // Puts the counts back to zero before each case. Without it the second sale would show 4
        // instead of 1.
        Tasks().RefreshTasks();
        Happen(kind, args);
        EXPECT_EQ(TaskOf(kind).GetCurrentCount(), count) << EnumName(kind) << " " << args.GetString(0);
    }
}

TEST_F(BattlePass, WhileLockedTheTimeStandsAndNothingCanBeClaimedButPointsGrow) {
    // Before the location where it opens; the development setting would open it at once.
    game.Start({.Tutorial = false});
    ASSERT_FALSE(Season().IsUnlocked());
    game.RunFor(2);
    EXPECT_EQ(Season().GetLeftTime(), Table().BattlePassDuration);
    Season().GetPoints().Change(Season().GetPointsStep());
    // The rank rises while the pass is locked, yet no reward is offered. The same reward becomes
    // available after the unlocking below, with no further points.
    EXPECT_EQ(Season().GetRank(), 1);
    EXPECT_EQ(Season().RewardsIsAvailable(), 0);

    Unlock();
    EXPECT_TRUE(Season().IsUnlocked());
    EXPECT_TRUE(TaskOf(Login).IsFinished()) << "opening the pass counts as a login";
    game.RunFor(2);
    // Only the two seconds since the unlocking are taken off; the two before it are not.
    EXPECT_NEAR(Season().GetLeftTime(), Table().BattlePassDuration - 2, 0.1);
    EXPECT_EQ(Season().RewardsIsAvailable(), 1);
}

TEST_F(BattlePass, AClaimIsRecordedOnceAndTheGoldenTrackNeedsThePass) {
    game.Start(PastTutorial());
    Unlock();
    Season().GetPoints().Change(2 * Season().GetPointsStep());
    // One change raises the rank by one at most, so a second change is needed to reach rank 2.
    Season().GetPoints().Change(0);
    ASSERT_EQ(Season().GetRank(), 2);
    EXPECT_TRUE(Season().RewardIsAvailable(2, false));
    EXPECT_FALSE(Season().RewardIsAvailable(3, false));
    EXPECT_FALSE(Season().RewardIsAvailable(1, true));
    // Two ranks on the free track give 2. With the pass both tracks count and give 4, and the
    // golden claim made twice takes off only one, which leaves 3.
    EXPECT_EQ(Season().RewardsIsAvailable(), 2);

    Flags().Set(GameFlag::BattlePass, FlagScope::Global);
    EXPECT_TRUE(Season().RewardIsAvailable(1, true));
    EXPECT_EQ(Season().RewardsIsAvailable(), 4);
    Season().ClaimReward(1, true);
    Season().ClaimReward(1, true);
    EXPECT_TRUE(Season().RewardIsClaimed(1, true));
    EXPECT_FALSE(Season().RewardIsClaimed(1, false));
    EXPECT_EQ(Season().RewardsIsAvailable(), 3);
}

TEST_F(BattlePass, TheSeasonEndTakesAllBackAndStartsTheNextOneFull) {
    game.Start(PastTutorial());
    Unlock();
    Flags().Set(GameFlag::BattlePass, FlagScope::Global);
    Season().GetPoints().Change(Season().GetPointsStep());
    Season().ClaimReward(1, false);
    // Leaves a task partly counted, so that the check for tasks starting over has something to
    // clear.
    Happen(OnlineTime, EventArgs());
    int ends = 0;
    Season().OnTimerComplete.Add(&Season(), [&] { ++ends; });

    Season().ResetBattlePass();
    game.RunFor(11);
    EXPECT_EQ(ends, 1);
    // Run twice, right after the season's end and again after a kill, so the new season must have
    // been stored and not just held in memory. The points may be those of a login or none, and the
    // time left may be up to a minute short of the full duration.
    const auto isNewSeason = [&] {
        EXPECT_EQ(Season().GetRank(), 0);
        EXPECT_LE(Points(), PointsOf(TaskOf(Login))) << "only the login of the start";
        EXPECT_FALSE(Season().RewardIsClaimed(1, false));
        EXPECT_FALSE(Flags().Has(GameFlag::BattlePass));
        EXPECT_EQ(TaskOf(OnlineTime).GetCurrentCount(), 0) << "the tasks start over";
        EXPECT_GT(Season().GetLeftTime(), Table().BattlePassDuration - 60);
    };
    isNewSeason();
    game.KillAndRestart();
    isNewSeason();
}

TEST_F(BattlePass, ALongAbsenceEndsOneSeasonAndTheNextIsNotShortened) {
    game.Start(PastTutorial());
    Unlock();
    Season().GetPoints().Change(Season().GetPointsStep());
    int ends = 0;
    Season().OnTimerComplete.Add(&Season(), [&] { ++ends; });
    // Three whole seasons would fit into this absence, but one end is counted, and the time left
    // over is not taken from the season that follows.
    game.StayAway(TimeSpan::FromSeconds(3.0 * Table().BattlePassDuration));
    game.RunFor(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Season().GetRank(), 0);
    EXPECT_GT(Season().GetLeftTime(), Table().BattlePassDuration - 60);
}

TEST_F(BattlePass, ANewGameDayStartsEveryTaskOver) {
    game.Start(PastTutorial());
    const GameTask& coins = TaskOf(CollectCurrency);
    Happen(CollectCurrency, EventArgs::Of(coins.GetParam1(), coins.GetNeedCount()));
    // Five minutes leave this task at a count of its own beside the finished one, so the new day
    // has to clear both.
    for (int minute = 0; minute < 5; ++minute)
        Happen(OnlineTime, EventArgs());
    ASSERT_TRUE(coins.IsFinished());
    NextGameDay();
    EXPECT_FALSE(TaskOf(CollectCurrency).IsFinished());
    // Another minute of play may have counted since.
    EXPECT_LE(TaskOf(OnlineTime).GetCurrentCount(), 1);
    EXPECT_EQ(Points(), PointsOf(coins) + PointsOf(TaskOf(Login))) << "the season keeps what the day gave";
}

// The records are read from the device alone, so a restore from the cloud must bring them there.
TEST_F(BattlePass, ClaimsAndTasksComeBackOnARestartAndOnAFreshDevice) {
    game.Start(PastTutorial());
    Unlock();
    Season().GetPoints().Change(Season().GetPointsStep());
    Season().ClaimReward(1, false);
    Happen(OnlineTime, EventArgs());
    Happen(OnlineTime, EventArgs());
    game.Restart();
    EXPECT_TRUE(Season().RewardIsClaimed(1, false));
    EXPECT_EQ(TaskOf(OnlineTime).GetCurrentCount(), 2);

    // Read now, because the first game is killed on the next line and its tables can't be asked
    // after that.
    const size_t rows = Table().BattlePassTasks.size();
    game.Kill();
    // A second driver in the same world shares the server with the first one. What it finds of the
    // season must therefore have come from the cloud.
    GameDriver fresh(world);
    fresh.Start(PastTutorial());
    auto& season = fresh.Get<BattlePassSystem>();
    EXPECT_EQ(season.GetRank(), 1);
    EXPECT_TRUE(season.RewardIsClaimed(1, false));
    // Rank 1 is reached and its free reward already claimed, so nothing is left to offer a second
    // time.
    EXPECT_EQ(season.RewardsIsAvailable(), 0);
    const auto& tasks = fresh.Get<BattlePassTaskSystem>().GetTasks();
    EXPECT_EQ(tasks.size(), rows);
    EXPECT_THAT(tasks, testing::Contains(testing::Pointee(testing::Property(&GameTask::GetCurrentCount, 2))));
}

} // namespace
} // namespace tillside
