/*
 * Plays the daily rewards through a running game, with taps and clock moves on one side and the
 * system's answers, the window and the currency balances on the other. A day has to be open before
 * it can be claimed, and the next one opens only when the game's day turns. The tests turn the day
 * in three ways: by the server's clock, by SkipDay, and by the world's clock while the game is
 * closed. Amounts are compared with a balance read just before the claim, so the tests don't
 * depend on what the player starts with.
 */
#include "core/balance/daily_rewards_settings.h"
#include "core/balance/game_balance_configs.h"
#include "economy/currency/currency_system.h"
#include "online/time/main_time_system.h"
#include "progression/daily_rewards/daily_rewards_system.h"
#include "support/play.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tillside {
namespace {

constexpr std::string_view HudButton = "MainWindow/Daily/Button";

class DailyRewards : public Play {
protected:
    DailyRewardsSystem& System() { return game.Get<DailyRewardsSystem>(); }
    // Days are numbered from one, so this is also the number of the last day in the cycle.
    int DayCount() { return static_cast<int>(game.Get<GameBalanceConfigs>().Get<DailyRewardsSettings>()->Days.size()); }
    double Amount(GameParamType type) { return game.Get<ICurrencySystem>().GetCurrency(type)->GetValue(); }
    std::string Card(int day, std::string_view part) { return fmt::format("DailyRewardsWindow/Day{}/{}", day, part); }

    // The open days, in order.
    std::vector<int> OpenDays() {
        // A day that is completed but not received is open. The result is a list, so a comparison
        // with one day also proves that no second day is open.
        std::vector<int> days;
        for (int day = 1; day <= DayCount(); ++day) {
            if (System().IsCompleted(day) && !System().IsReceived(day))
                days.push_back(day);
        }
        return days;
    }
    // The server's clock passes the next 18:00, and the game hears of it within a minute.
    void NextGameDayByTheServer() {
        // The day is read before the server's clock moves, as the wait below needs the old number
        // to compare with.
        auto& clock = game.Get<MainTimeSystem>();
        const int day = clock.GetCurrentDay();
        // One second past the reset, so the clock is beyond the boundary and not on it: with 3600
        // seconds left it moves by 3601. The wait of 125 seconds leaves room for two checks a
        // minute apart. A failed ASSERT here ends only this helper, not the test that called it.
        world.Server.MoveClock(TimeSpan::FromSeconds(clock.GetSecondsToNextReset() + 1));
        ASSERT_TRUE(game.RunUntil([&] { return clock.GetCurrentDay() > day; }, 125));
    }
    void NextGameDay() {
        // Turns the day inside the game without touching the server's clock from here; the short
        // run then lets the game react before the test looks.
        game.Get<MainTimeSystem>().SkipDay();
        game.RunFor(0.1f);
    }
};

TEST_F(DailyRewards, TheSecondLocationOpensDayOneWhichPaysOnce) {
    game.Start(PastTutorial());
    EXPECT_FALSE(game.IsShown(HudButton));
    game.GoToLevel(2);
    game.RunFor(1.5f);
    ASSERT_TRUE(game.IsShown(HudButton));
    EXPECT_TRUE(game.IsShown("MainWindow/Daily/Badge"));
    EXPECT_THAT(game.TextOf("MainWindow/Daily/Time"), testing::MatchesRegex("[0-9][0-9]h [0-9][0-9]m"));

    game.Tap(HudButton);
    game.WaitFor("DailyRewardsWindow/Days");
    const DailyRewardConfig reward = System().FindDay(1)->Rewards.at(0);
    const double before = Amount(reward.Type);
    game.Tap(Card(1, "Button"));
    // The second tap must add nothing: with 100 before and a reward of 30 the balance has to be
    // 130, not 160.
    game.Tap(Card(1, "Button"));
    game.RunFor(1);
    EXPECT_EQ(Amount(reward.Type), before + reward.Count);
    EXPECT_TRUE(game.IsShown(Card(1, "Mark")));
    EXPECT_FALSE(game.IsShown("MainWindow/Daily/Badge"));

    // A closed day gives nothing.
    game.Tap(Card(2, "Button"));
    EXPECT_FALSE(System().IsReceived(2));

    game.Restart();
    EXPECT_TRUE(System().IsReceived(1));
    // Neither the claim nor the restart moves the current day on; that takes a turn of the day.
    EXPECT_EQ(System().GetCurrentDay(), 1);
}

TEST_F(DailyRewards, TheCycleWaitsForAClaimAndBeginsAgainAfterItsLastDay) {
    game.Start(PastTutorial());
    game.GoToLevel(2);
    ASSERT_TRUE(System().ClaimRewards(1));
    EXPECT_FALSE(System().ClaimRewards(1)) << "a day is claimed once";

    NextGameDayByTheServer();
    EXPECT_EQ(OpenDays(), std::vector{2});
    NextGameDay();
    NextGameDay();
    EXPECT_EQ(OpenDays(), std::vector{2}) << "missed days are not skipped";

    // The last pass claims the last day and turns the clock once more, which closes the cycle.
    // With three days the passes claim 2 and 3, and day 1 is open afterwards with the old received
    // marks gone.
    for (int day = 2; day <= DayCount(); ++day) {
        ASSERT_EQ(OpenDays(), std::vector{day});
        EXPECT_TRUE(System().ClaimRewards(day));
        NextGameDay();
    }
    EXPECT_EQ(OpenDays(), std::vector{1});
    EXPECT_FALSE(System().IsReceived(DayCount()));
    EXPECT_EQ(System().GetCurrentDay(), 1);

    // An open last day that is never claimed is lost.
    for (int day = 1; day < DayCount(); ++day) {
        System().ClaimRewards(day);
        NextGameDay();
    }
    ASSERT_EQ(OpenDays(), std::vector{DayCount()});
    NextGameDay();
    EXPECT_EQ(OpenDays(), std::vector{1});
}

TEST_F(DailyRewards, GemsTheServerRefusesAreOwedAndPaidAfterARestart) {
    game.Start(PastTutorial());
    game.GoToLevel(2);
    ASSERT_TRUE(System().ClaimRewards(1));
    NextGameDay();
    const DailyRewardConfig reward = System().FindDay(2)->Rewards.at(0);
    // The refused request matters here only for hard currency, so the test stops if day 2 pays
    // something else first.
    ASSERT_EQ(reward.Type, GameParamType::Hard);
    const double gems = Amount(GameParamType::Hard);

    world.Server.Fail("POST /api/me/params", Fault::Status(500));
    game.Tap(HudButton);
    game.WaitFor("DailyRewardsWindow/Days");
    game.Tap(Card(2, "Button"));
    game.RunFor(2);
    // The day counts as received although the balance has not moved, so the card can't be claimed
    // again and the reward is owed.
    EXPECT_EQ(Amount(GameParamType::Hard), gems);
    EXPECT_TRUE(System().IsReceived(2));
    EXPECT_TRUE(game.IsShown(Card(2, "Mark")));

    // The fault has to go before the restart, or the owed gems would be refused again.
    world.Server.ClearFaults();
    game.Restart();
    game.RunFor(2);
    EXPECT_EQ(Amount(GameParamType::Hard), gems + reward.Count);
    EXPECT_TRUE(System().IsReceived(2));
    EXPECT_EQ(System().GetCurrentDay(), 2);
}

// At the next start the clock hears of the new day before the HUD has its button; the button draws the badge itself.
TEST_F(DailyRewards, ADayThatTurnsWhileTheGameIsClosedOpensAtTheNextStartWithItsBadge) {
    game.Start(PastTutorial());
    game.GoToLevel(2);
    ASSERT_TRUE(System().ClaimRewards(1));
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("MainWindow/Daily/Badge"));
    game.Close();

    world.Clock.Advance(TimeSpan::FromDays(1));
    game.Start(PastTutorial());
    game.RunFor(0.5f);
    EXPECT_EQ(OpenDays(), std::vector{2});
    EXPECT_TRUE(game.IsShown("MainWindow/Daily/Badge"));
}

// A card has room for two rewards: a day with more shows those that fit and pays them all.
TEST_F(DailyRewards, ADayWithMoreRewardsThanItsCardHasRoomForPaysThemAll) {
    using enum GameParamType;
    game.Start(PastTutorial());
    // The settings are handed out as const, so the cast lets the test change the live day in
    // place. This happens before the second location opens day 1, and the shipped rewards are
    // copied first so they can be put back at the end.
    auto& days = const_cast<std::vector<DayConfig>&>(game.Get<GameBalanceConfigs>().Get<DailyRewardsSettings>()->Days);
    const std::vector<DailyRewardConfig> shipped = days.front().Rewards;
    days.front().Rewards = {{Tokens, 30, "tokens"}, {Hard, 2, "hard"}, {Tickets, 4, "tickets"}};
    game.GoToLevel(2);
    const double tokens = Amount(Tokens);
    const double gems = Amount(Hard);
    const double tickets = Amount(Tickets);

    game.Tap(HudButton);
    game.WaitFor("DailyRewardsWindow/Days");
    EXPECT_EQ(game.TextOf(Card(1, "Slot1/Amount")), "30");
    EXPECT_EQ(game.TextOf(Card(1, "Slot2/Amount")), "2");
    game.Tap(Card(1, "Button"));
    game.RunFor(1);
    EXPECT_EQ(Amount(Tokens), tokens + 30);
    EXPECT_EQ(Amount(Hard), gems + 2);
    // The third reward has no slot on the card, so only the balance can show that it was paid.
    EXPECT_EQ(Amount(Tickets), tickets + 4);
    days.front().Rewards = shipped;
}

TEST_F(DailyRewards, UnlockedOnTheFirstLocationTheButtonShowsButNoDayOpensUntilTheNext) {
    game.Start(PastTutorial());
    EXPECT_FALSE(game.IsShown(HudButton));
    // The days are compared with what was open before the unlock, so the test holds whatever that
    // list was.
    const std::vector<int> openBefore = OpenDays();
    System().Unlock();
    game.RunFor(0.5f);
    EXPECT_TRUE(game.IsShown(HudButton));
    EXPECT_EQ(OpenDays(), openBefore);
}

} // namespace
} // namespace tillside
