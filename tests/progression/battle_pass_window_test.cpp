/*
 * Tests what the player sees and presses of the battle pass: the button in the main window, the
 * rank rows with their free and golden rewards, the purchase, the task rows and the arrow that
 * leads to a task. Most tests start on the level where the pass opens, change the season through
 * its system, let a moment pass and compare the window with the season, the flags and the wallet.
 * Payments and gems go through the world's server, whose faults are set per test. The last tests
 * change a table or a task's state directly to reach cases that play would not give.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/event_args.h"
#include "core/state/game_flags.h"
#include "core/state/game_progress.h"
#include "economy/currency/currency_system.h"
#include "engine/container/container.h"
#include "progression/battle_pass/battle_pass_system.h"
#include "progression/battle_pass/battle_pass_task_system.h"
#include "progression/battle_pass/battle_pass_task_tutorial_system.h"
#include "progression/battle_pass/battle_pass_views.h"
#include "progression/battle_pass/battle_pass_window.h"
#include "progression/tasks/level_tasks.h"
#include "progression/tutorial/views/tutorial_arrow.h"
#include "screens/upgrades/secondary_upgrades_window.h"
#include "support/meet_newcomers.h"
#include "support/play.h"
#include "support/store.h"
#include "ui/elements/base_game_play_element.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tillside {
namespace {

using enum GameEvents;
using testing::HasSubstr;

constexpr std::string_view HudButton = "MainWindow/BattlePass/Button";
// The reward paths have no rank number; the tests use them for the cells of rank 1.
constexpr std::string_view FirstFree = "BattlePassWindow/Ranks/Free";
constexpr std::string_view FirstGolden = "BattlePassWindow/Ranks/Golden";

class BattlePassWindowPlay : public Play {
protected:
    BattlePassSystem& Season() { return game.Get<BattlePassSystem>(); }
    GameFlags& Flags() { return game.Get<GameFlags>(); }
    ICurrencySystem& Wallet() { return game.Get<ICurrencySystem>(); }
    const MainGameTables& Table() { return game.Get<GameBalanceConfigs>().MainGame(); }
    const BattlePassRewardData& FirstRank() { return Table().BattlePassRewards.front(); }

    // On the location where the pass opens.
    void StartWhereThePassOpens() {
        // The level comes from the balance table, so these tests follow the pass if it opens
        // elsewhere. The newcomers are met before any test taps the HUD.
        game.Start(PastTutorial());
        game.GoToLevel(Table().BattlePassOpenedLevel);
        MeetNewcomers(game);
        game.RunFor(1);
    }
    void OpenPass() {
        game.Tap(HudButton);
        game.WaitFor("BattlePassWindow/List");
    }
    void ReachFirstRank() {
        // A full step reaches rank 1 whatever points are already held, and a single change can't
        // raise the rank further. The short run afterwards lets the views catch up.
        Season().GetPoints().Change(Season().GetPointsStep());
        game.RunFor(0.2f);
    }
    // Drags the list up until the node stands in its middle or above; pixels count upward.
    void ScrollTo(std::string_view path) {
        const Vec2 middle = Player::PixelOf(game.Find("BattlePassWindow/List"));
        // The node's position is read again before each drag, and the second after it lets the
        // list come to rest. Ten drags are the limit, so a node that never rises far enough ends
        // the loop instead of hanging the test.
        for (int drag = 0; drag < 10 && Player::PixelOf(game.Find(path)).Y < middle.Y; ++drag) {
            game.Drag(middle, middle + Vec2{0, 250}, 40);
            game.RunFor(1);
        }
    }
    double Amount(GameParamType type) { return Wallet().GetCurrency(type)->GetValue(); }
};

TEST_F(BattlePassWindowPlay, TheButtonShowsTheWayToTheNextRankAndAFreeRewardPaysOnce) {
    game.Start({.Tutorial = false});
    EXPECT_FALSE(game.IsShown(HudButton)) << "closed before its location";
    StartWhereThePassOpens();
    ASSERT_TRUE(game.IsShown(HudButton));

    const GameTask* coins = nullptr;
    // There is no break, so the last task of the kind is kept. The table must have one, as the
    // pointer is used on the next line.
    for (GameTask* task : game.Get<BattlePassTaskSystem>().GetTasks())
        coins = task->GetType() == CollectCurrency ? task : coins;
    game.Get<ITaskSystem>().OnTaskAction(CollectCurrency, EventArgs::Of(coins->GetParam1(), coins->GetNeedCount()));
    const double points = Season().GetPoints().GetCurrentValue();
    EXPECT_EQ(game.TextOf("MainWindow/BattlePass/Progress"), fmt::format("{}/{}", points, Season().GetPointsStep()));

    OpenPass();
    EXPECT_FALSE(game.IsShown(std::string(FirstFree) + "/Ready"));
    EXPECT_TRUE(game.IsShown(std::string(FirstFree) + "/Lock"));
    // Tops the points up to exactly one step: with a step of 100 and 40 points held it adds 60.
    // Rank 1 must be reached at that number, not one point later.
    Season().GetPoints().Change(Season().GetPointsStep() - points);
    game.RunFor(0.2f);
    EXPECT_EQ(Season().GetRank(), 1);
    EXPECT_TRUE(game.IsShown(std::string(FirstFree) + "/Ready"));
    EXPECT_EQ(Season().RewardsIsAvailable(), 1);

    const Reward reward = FirstRank().BaseReward;
    const double before = Amount(reward.Type);
    game.Tap(std::string(FirstFree) + "/Claim");
    // The second tap comes before any time has been run on purpose for the first one. The balance
    // below may grow by one reward only.
    game.Tap(std::string(FirstFree) + "/Claim");
    game.RunFor(1);
    EXPECT_EQ(Amount(reward.Type), before + reward.Amount);
    EXPECT_TRUE(game.IsShown(std::string(FirstFree) + "/Claimed"));
    EXPECT_EQ(Season().RewardsIsAvailable(), 0);
}

TEST_F(BattlePassWindowPlay, TheGoldenPassIsBoughtOnceACancelHasChangedNothing) {
    StartWhereThePassOpens();
    ReachFirstRank();
    OpenPass();
    EXPECT_THAT(game.TextOf("BattlePassWindow/Buy"), HasSubstr("699"));
    // Rank 1 is already reached, so what locks this cell is the missing pass and not the rank.
    EXPECT_TRUE(game.IsShown(std::string(FirstGolden) + "/Lock"));

    StartPayment(game, "BattlePassWindow/Buy");
    // The payment is answered in a separate step here, so it can be cancelled; the purchases below
    // go through Pay.
    AnswerPayment(game, "Cancel");
    game.RunFor(1);
    EXPECT_FALSE(Flags().Has(GameFlag::BattlePass));
    EXPECT_TRUE(game.IsShown("BattlePassWindow/Buy"));

    // The last argument limits the fault to one request, so the next purchase succeeds without the
    // faults being cleared.
    world.Server.Fail("POST /portal/payments/*", Fault::Status(402), 1);
    Pay(game, "BattlePassWindow/Buy");
    game.WaitUntilGone("WaitingWindow", 30);
    EXPECT_FALSE(Flags().Has(GameFlag::BattlePass)) << "a failed payment";

    Pay(game, "BattlePassWindow/Buy");
    game.WaitUntilGone("WaitingWindow", 30);
    EXPECT_TRUE(Flags().Has(GameFlag::BattlePass));
    EXPECT_FALSE(game.IsShown("BattlePassWindow/Buy"));
    EXPECT_TRUE(game.IsShown("BattlePassWindow/Bought"));
    EXPECT_TRUE(game.IsShown(std::string(FirstGolden) + "/Ready"));
}

// Gems that the server refuses are owed, and the claim stays made.
TEST_F(BattlePassWindowPlay, RefusedGemsOfAGoldenRewardAreOwed) {
    StartWhereThePassOpens();
    // The whole test rests on the first golden reward being gems. With another table it stops here
    // instead of failing on amounts further down.
    ASSERT_EQ(FirstRank().ExtraReward.Type, GameParamType::Hard);
    Flags().Set(GameFlag::BattlePass, FlagScope::Global);
    ReachFirstRank();
    OpenPass();
    const double gems = Amount(GameParamType::Hard);
    // No count is given, so the fault stays until ClearFaults.
    world.Server.Fail("POST /api/me/params", Fault::Status(500));
    game.Tap(std::string(FirstGolden) + "/Claim");
    game.RunFor(2);
    EXPECT_EQ(Amount(GameParamType::Hard), gems);
    // The claim is kept although no gems came; the balance catches up only after the restart
    // below.
    EXPECT_TRUE(Season().RewardIsClaimed(1, true));

    world.Server.ClearFaults();
    game.Restart();
    game.RunFor(2);
    // Exactly one reward on top of the old balance, so the debt is paid in full and not twice.
    EXPECT_EQ(Amount(GameParamType::Hard), gems + FirstRank().ExtraReward.Amount);
    EXPECT_TRUE(Season().RewardIsClaimed(1, true));
}

TEST_F(BattlePassWindowPlay, ASeasonThatEndsWhileTheWindowIsClosedOffersThePassAgain) {
    StartWhereThePassOpens();
    Flags().Set(GameFlag::BattlePass, FlagScope::Global);
    ReachFirstRank();
    OpenPass();
    EXPECT_TRUE(game.IsShown("BattlePassWindow/Bought"));
    // The window has to be closed before the season ends, since the test is about what it shows
    // when it is opened again afterwards.
    game.Tap("BattlePassWindow/Close");
    game.WaitUntilGone("BattlePassWindow/List");

    Season().ResetBattlePass();
    game.RunFor(11);
    OpenPass();
    EXPECT_TRUE(game.IsShown("BattlePassWindow/Buy"));
    EXPECT_FALSE(game.IsShown("BattlePassWindow/Bought"));
    // The season is back at rank 0, so the free reward that was within reach before is locked
    // again.
    EXPECT_TRUE(game.IsShown(std::string(FirstFree) + "/Lock"));
    EXPECT_EQ(game.TextOf("BattlePassWindow/RankTitle"), "Rank 0");
}

TEST_F(BattlePassWindowPlay, ATaskRowShowsItsNeedAndItsTipOutsideATutorial) {
    StartWhereThePassOpens();
    OpenPass();
    // Opening the pass was the day's login, which has finished and gone to the end.
    EXPECT_EQ(game.TextOf("BattlePassWindow/Task1/Sentence"), "Play for 10 minutes");
    EXPECT_EQ(game.TextOf("BattlePassWindow/Task1/Progress"), "0/10");
    // Row 9 is the last one, where the finished login went. It shows that it is done and offers
    // nothing to play.
    EXPECT_TRUE(game.IsShown("BattlePassWindow/Task9/Done"));
    EXPECT_FALSE(game.IsShown("BattlePassWindow/Task9/Play"));

    // The row has to be scrolled into reach before its button can be tapped.
    ScrollTo("BattlePassWindow/Task1/Play");
    game.Tap("BattlePassWindow/Task1/Play");
    game.RunFor(0.5f);
    EXPECT_THAT(game.TextOf("TipsWindow/Message"), HasSubstr("10"));
    // The first tip must be gone before the second half, or the last check would find this one
    // instead of a new one.
    game.WaitUntilGone("TipsWindow/Tip");

    const GameTask& task = *game.Get<BattlePassTaskSystem>().GetTasks().front();
    Flags().Set(GameFlag::TutorialRunning);
    // Called directly and not by a tap, so only the flag set above decides that no tip appears.
    game.Get<BattlePassTaskTutorialSystem>().FollowTask(task);
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("TipsWindow/Tip"));
}

// The HUD has no x2 cash button: a stand-in of that kind, whose press opens the perks as the boost's window would.
TEST_F(BattlePassWindowPlay, TheX2WalkthroughPointsAtItsButtonAndThenIntoTheWindowItOpens) {
    StartWhereThePassOpens();
    WindowsSystem& windows = game.Get<WindowsSystem>();
    const TutorialArrow& arrow = game.Get<TutorialArrow>();
    const GameTask& task = *game.Get<BattlePassTaskSystem>().GetTasks().front();
    auto walk = game.Get<Container>().Create<BattlePassRunX2BoostTaskBehaviour>();
    // The arrow hangs below the node of the button it points at, so its parent tells which button
    // that is. A hidden arrow doesn't count, wherever it hangs.
    const auto pointsAt = [&](const BaseButton& button) {
        return arrow.IsShowing() && arrow.GetNode().GetParent() == &button.GetNode();
    };

    walk->Start(task);
    EXPECT_FALSE(walk->IsStarted()) << "no button to point at";
    EXPECT_FALSE(arrow.IsShowing());

    BaseWindow& hud = *game.Find("MainLevelUI").Instantiate("FixtureX2Cash").Get<BaseWindow>();
    windows.AddWindow(hud);
    windows.InitWindows();
    BaseButton& x2 = *windows.GetGamePlayElement(GamePlayElement::X2CashButton)->GetButton();
    const Object opener;
    x2.AddCallback({&opener, [&] { windows.OpenWindow<SecondaryUpgradesWindow>(); }});

    // All windows close, and the arrow waits on the button for five seconds.
    OpenPass();
    walk->Start(task);
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("BattlePassWindow"));
    EXPECT_TRUE(pointsAt(x2));
    walk->Start(task);
    EXPECT_TRUE(pointsAt(x2)) << "a second start changes nothing";
    // One second has passed before this, so 5.5 in all, more than the five that the arrow waits.
    // Had the second start begun the wait anew, only 4.5 would have passed and the arrow would
    // still show.
    game.RunFor(4.5f);
    EXPECT_FALSE(arrow.IsShowing());
    EXPECT_FALSE(walk->IsStarted());

    // The press leads into the window, where the arrow has five seconds more; pressing its button ends the walk.
    walk->Start(task);
    game.RunFor(3);
    game.Tap("FixtureX2Cash/Run");
    game.WaitFor("SecondaryUpgradesWindow");
    BaseButton& run = *windows.GetWindow<SecondaryUpgradesWindow>()->GetTutorialButton(0);
    // Three seconds before the press and three after it make more than five, so the arrow is still
    // there only because the window gave it new time.
    game.RunFor(3);
    EXPECT_TRUE(pointsAt(run));
    game.Tap(run.GetNode());
    game.RunFor(0.5f);
    EXPECT_FALSE(arrow.IsShowing());
    EXPECT_FALSE(walk->IsStarted());

    // Closing the window ends it too.
    windows.CloseAllWindows();
    // The walk before has ended; a second with no window open lets the screen settle before the
    // next one starts.
    game.RunFor(1);
    walk->Start(task);
    game.Tap("FixtureX2Cash/Run");
    game.WaitFor("SecondaryUpgradesWindow");
    // Without this the checks below would also pass if the arrow had never come up.
    ASSERT_TRUE(arrow.IsShowing());
    windows.CloseAllWindows();
    game.RunFor(0.5f);
    EXPECT_FALSE(arrow.IsShowing());
    EXPECT_FALSE(walk->IsStarted());
}

// The table may have no ranks, one rank (no step to measure by) or more ranks than the window has rows: the window
// shows the ranks that it has rows for and hides the rows it has no rank for.
TEST_F(BattlePassWindowPlay, TheWindowShowsAsManyRanksAsBothTheTableAndItsRowsHave) {
    StartWhereThePassOpens();
    OpenPass();
    // Finds the rows again on each call instead of keeping pointers, because the level is entered
    // anew for each table. Hidden rows are included.
    const auto rankRows = [&] {
        return game.Find<BattlePassWindow>("BattlePassWindow").GetNode().FindAllBelow<BattlePassProgressRewardItem>();
    };
    const size_t views = rankRows().size();
    // The game reads this same table, so it is changed in place; shipped is a copy to build from
    // and to put back at the end. The step needs at least two shipped ranks, and at() throws if
    // there are fewer.
    auto& rows = const_cast<std::vector<BattlePassRewardData>&>(Table().BattlePassRewards);
    const std::vector<BattlePassRewardData> shipped = rows;
    const int step = shipped.at(1).Points - shipped.at(0).Points;

    // No ranks, a single one, and two more than the window has rows. If the window had 30 rows,
    // the last case would have 32 ranks and show 30.
    for (const size_t count : {size_t{0}, size_t{1}, views + 2}) {
        SCOPED_TRACE(fmt::format("{} ranks", count));
        rows.clear();
        for (size_t index = 0; index < count; ++index) {
            // The shipped rewards repeat when more ranks are wanted than the table has. Id and
            // points are then set anew, so the ranks stay evenly spaced: with a step of 100, rank
            // 3 stands at 300.
            BattlePassRewardData row = shipped[index % shipped.size()];
            row.Id = static_cast<int>(index) + 1;
            row.Points = row.Id * step;
            rows.push_back(row);
        }
        // Entered again after the table has changed, so the level starts with the new ranks.
        game.GoToLevel(Table().BattlePassOpenedLevel);
        // A new season, so that each table starts from no points.
        Season().ResetBattlePass();
        game.RunFor(11);
        ASSERT_EQ(Season().GetRank(), 0);
        // The step of the shipped table is used, as the season can't give one for a table with
        // fewer than two ranks.
        Season().GetPoints().Change(step);
        game.RunFor(0.2f);
        EXPECT_EQ(Season().GetRank(), count == 0 ? 0 : 1);
        // With fewer than two ranks there is no step to measure the way to the next one by.
        const auto measured = testing::Not(testing::ContainsRegex("nan|inf"));
        EXPECT_THAT(game.TextOf("MainWindow/BattlePass/Progress"), measured);

        OpenPass();
        std::vector<BattlePassProgressRewardItem*> shown = rankRows();
        // Rows without a rank still exist but are switched off, so only those whose own node is
        // active count as shown.
        std::erase_if(shown, [](BattlePassProgressRewardItem* row) { return !row->GetNode().IsActiveSelf(); });
        EXPECT_EQ(shown.size(), std::min(count, views));
        EXPECT_EQ(game.TextOf("BattlePassWindow/RankTitle"), count == 0 ? "Rank 0" : "Rank 1");
        if (count > 0) {
            EXPECT_TRUE(game.IsShown(std::string(FirstFree) + "/Ready"));
            game.Tap(std::string(FirstFree) + "/Claim");
            EXPECT_TRUE(Season().RewardIsClaimed(1, false));
        }
    }
    // The table belongs to the game and not to this test, so it gets its shipped rows back.
    rows = shipped;
}

// A task that was saved completed waits for its claim; a task still counting offers none, and a claim does nothing.
TEST_F(BattlePassWindowPlay, OnlyATaskThatWasSavedCompletedIsClaimedByHand) {
    StartWhereThePassOpens();
    auto& tasks = game.Get<BattlePassTaskSystem>();
    const auto ofKind = [&](GameEvents kind) -> GameTask& {
        for (GameTask* task : tasks.GetTasks()) {
            if (task->GetType() == kind)
                return *task;
        }
        throw std::logic_error("no battle-pass task of that kind");
    };
    GameTask& waiting = ofKind(OnlineTime);
    GameTask& counting = ofKind(SpendCurrency);
    // Set by hand, because in play a task that reaches its need finishes at once and never waits
    // for a claim. It is done before the window opens, so the row is drawn with this state.
    waiting.SetState(GameTaskState::Completed);
    OpenPass();
    auto& window = game.Find<BattlePassWindow>("BattlePassWindow");
    BattlePassTaskItem& waitingRow = *window.GetTaskItem(waiting);
    BattlePassTaskItem& countingRow = *window.GetTaskItem(counting);
    EXPECT_TRUE(waitingRow.GetNode().FindNode("Claim")->IsActiveSelf());
    EXPECT_FALSE(countingRow.GetNode().FindNode("Claim")->IsActiveSelf());

    const double points = Season().GetPoints().GetCurrentValue();
    // The handler is called directly, because the claim button of this row is hidden and can't be
    // tapped. The call must leave the task as it was.
    countingRow.OnPressedClaim();
    EXPECT_FALSE(counting.IsFinished());
    waitingRow.OnPressedClaim();
    EXPECT_TRUE(waiting.IsFinished());
    EXPECT_GT(Season().GetPoints().GetCurrentValue(), points);
}

} // namespace
} // namespace tillside
