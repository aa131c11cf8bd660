/*
 * Plays the chain of location tasks from hint to claim. Events raise the running task's count, a
 * full count turns its card into a claim, and a tap on the card pays and hands out the next row.
 * The tests drive this by taps where the window matters and by OnTaskAction or CompleteCurrentTask
 * where only the state does. The rest covers the milestone bar, the tutorials that tasks start,
 * restarts and moves between locations, and the rules for counting, sentences and flags.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/event_args.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_progress.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/balance_actions.h"
#include "engine/canvas/slider.h"
#include "progression/actions/task_action_runner.h"
#include "progression/tasks/game_task_logic_system.h"
#include "progression/tasks/game_task_system.h"
#include "progression/tasks/views/level_progress_mile_stone_ui.h"
#include "progression/tasks/views/task_list_window.h"
#include "progression/tutorial/views/tutorial_arrow.h"
#include "screens/locations/locations.h"
#include "support/follow_tutorial.h"
#include "support/play.h"
#include "support/skip_tasks.h"
#include "support/tutorial_scenes.h"
#include "ui/buttons/base_button.h"
#include "world/views/bubbles/resource_bubbles.h"
#include "world/views/effects/effects.h"

#include <gmock/gmock.h>

namespace tillside {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using enum GameEvents;

constexpr std::string_view Card = "TaskListWindow/Task1/Button";
// Has to stay above the id of the last row, so that skipping to it leaves the whole chain
// finished.
constexpr int PastAllTasks = 1000;

// The need is high by default so that small amounts are seen uncut by the limit.
TaskConfig Row(GameEvents type, int param, float count = 1000) {
    TaskConfig row;
    row.TaskType = type;
    row.Var1 = std::to_string(param);
    row.Count = count;
    return row;
}

class Tasks : public Play {
protected:
    void StartInBakery(int taskId = 1) {
        game.Start(PastTutorial());
        game.GoToLevel(2);
        SkipToTask(game, taskId);
    }

    GameTaskSystem& System() { return game.Get<GameTaskSystem>(); }
    // Needs a task to be handed out: after the last claim, or in a location without rows, the list
    // is empty.
    GameTask& Running() { return *System().GetTasks().at(0); }
    GameParam& Soft() { return *game.Get<ICurrencySystem>().Soft(); }
    // Relies on the rows being in the order of their ids.
    int LastTask() { return System().GetRows().back()->ID; }
    float Fill() { return game.Find<Slider>("LevelProgress/Bar").GetValue(); }
    size_t CountSparkles() { return game.Get<TaskCompleteFxFactory>().GetLiveViews().size(); }

    bool ArrowPointsAt(std::string_view button) {
        const auto& arrow = game.Get<TutorialArrow>();
        // The arrow hangs under the button it points at, so its parent node tells which one that
        // is.
        return arrow.IsShowing() && arrow.GetNode().GetParent() == Player::TryFind(button);
    }
};

TEST_F(Tasks, AHintLeadsToTheRoomAndTheClaimPaysAndBringsTheNextCard) {
    StartInBakery();
    EXPECT_THAT(game.TextOf("Task1/InProgress/Sentence"), HasSubstr("Build"));
    game.Tap(Card);
    ASSERT_TRUE(game.RunUntil([&] { return ArrowPointsAt("ItemUnlockWindow/Unlock"); }));
    game.Tap("ItemUnlockWindow/Unlock");
    EXPECT_FALSE(game.Get<TutorialArrow>().IsShowing());
    game.WaitUntilGone("ItemUnlockWindow");
    EXPECT_EQ(game.TextOf("Task1/Claim"), "Collect");
    EXPECT_EQ(CountSparkles(), 1U);
    const float firstMileStone = Fill();
    EXPECT_GT(firstMileStone, 0);

    const double before = Soft().GetValue();
    // Copied, because the claim puts another task in the place of the running one.
    const Reward pay = Running().GetConfig().Rewards.at(0);
    game.Tap(Card);
    EXPECT_EQ(Soft().GetValue(), before + pay.Amount);
    EXPECT_FALSE(game.Get<ResourceBubbleFactory>().GetLiveViews().empty());
    EXPECT_EQ(CountSparkles(), 0U);
    EXPECT_THAT(game.TextOf("Task1/Progress"), StartsWith("0/"));

    // This card's hint answers with a message and not with an arrow.
    game.Tap(Card);
    EXPECT_THAT(game.TextOf("TipsWindow/Message"), HasSubstr("crew"));
    game.Tap("Cupcake/Station1/Unpack");
    ASSERT_TRUE(game.RunUntil([&] { return Running().GetCurrentCount() == 1; }, 30));
    game.RunFor(0.5f);
    EXPECT_THAT(game.TextOf("Task1/Progress"), StartsWith("1/"));
    // One visitor is enough to move the bar, so it also follows the running task's count and not
    // only finished tasks.
    EXPECT_GT(Fill(), firstMileStone);
}

TEST_F(Tasks, TheWayOnOpensOnlyAfterTheLastClaimAndStaysOpen) {
    constexpr std::string_view Go = "ConfirmChangeLocationWindow/Go";
    const auto openMap = [&] {
        game.Tap("MainWindow/Map");
        game.WaitFor("ConfirmChangeLocationWindow");
    };
    StartInBakery();
    SkipToTask(game, LastTask());
    const auto& first = *game.Find("LevelProgress/MileStones").FindBelow<LevelProgressMileStoneUi>();
    // The bar begins five tasks before the last: if the last id is 30, its first mark stands for
    // task 25.
    EXPECT_EQ(first.GetTaskData()->ID, LastTask() - 5);
    // More money than any price here, so it can't be what keeps the way closed. The task is then
    // complete but not yet claimed.
    Soft().SetValue(1e30);
    System().CompleteCurrentTask();
    openMap();
    // The button may be hidden or merely disabled. The order matters, as it is looked up only when
    // it is shown.
    EXPECT_FALSE(game.IsShown(Go) && game.Find<BaseButton>(Go).IsInteractable());
    game.Tap("ConfirmChangeLocationWindow/Close");
    game.WaitUntilGone("ConfirmChangeLocationWindow");

    game.Tap(Card);
    EXPECT_FALSE(game.IsShown("TaskListWindow/Cards"));
    // The game is killed next without a normal close, so the claim has this half second to reach
    // the save.
    game.RunFor(0.5f);
    game.KillAndRestart();
    // The level's start shows the starter sale, which the bakery's tasks began.
    game.WaitFor("StarterPackWindow");
    game.Tap("StarterPackWindow/Close");
    game.WaitUntilGone("StarterPackWindow");
    EXPECT_TRUE(System().GetTasks().empty());
    EXPECT_GT(Fill(), 0.9f);
    openMap();
    game.Tap(Go);
    game.RunUntilPlaying();
    EXPECT_EQ(game.Get<Locations>().GetCurrentId(), 3);
}

TEST_F(Tasks, LeadANewPlayerToTheMapAndToTheFreeBoxButOnlyOnce) {
    game.Start({});
    EXPECT_FALSE(game.IsShown("LevelProgress"));
    // The first sale, the first upgrade and the first hire.
    for (const TutorialScene& scene : TutorialScenes().first(3)) {
        scene.Begin(game);
        FollowTutorial(game);
    }
    EXPECT_TRUE(game.IsShown("LevelProgress"));
    const TaskConfig& kioskTask = Running().GetConfig();
    // One event with the whole need finishes the task at once.
    System().OnTaskAction(CollectCurrency, EventArgs::Of(GameParamType::Soft, kioskTask.Count));
    EXPECT_EQ(RunningTutorial(game), 120);
    FollowTutorial(game);

    game.GoToLevel(2);
    FollowTutorial(game);
    game.RunFor(1);
    game.Tap(Card);
    // The tap claimed the first task, which was already done once the tutorial had been followed.
    EXPECT_EQ(Running().GetId(), 2);
    SkipToTask(game, 3);
    const TaskConfig& boxTask = Running().GetConfig();
    System().CompleteCurrentTask();
    game.Tap(Card);
    EXPECT_EQ(RunningTutorial(game), 220);
    FollowTutorial(game);
    EXPECT_EQ(Running().GetId(), 4);

    // The same rows' actions are run a second time; tutorials the player has been through must not
    // start again.
    for (const TaskConfig* row : {&kioskTask, &boxTask}) {
        game.Get<TaskActionRunner>().RunTaskAction(*row, TaskAction::StartTutorial);
        EXPECT_FALSE(IsTutorialRunning(game)) << row->ActionParam1;
    }
}

TEST_F(Tasks, TheUpgradeHintEndsByPurchaseTimeOrTutorial) {
    constexpr std::string_view Buy = "ProfitUpgradesWindow/Upgrade202/Buy";
    StartInBakery(4);
    Soft().SetValue(1e6);
    const auto follow = [&] {
        game.Tap(Card);
        // The arrow has three seconds to appear; the five seconds run further down then outlast
        // it.
        ASSERT_TRUE(game.RunUntil([&] { return ArrowPointsAt(Buy); }, 3));
    };
    const auto close = [&] {
        game.Tap("ProfitUpgradesWindow/Close");
        game.WaitUntilGone("ProfitUpgradesWindow");
    };

    follow();
    game.RunFor(5);
    EXPECT_FALSE(ArrowPointsAt(Buy));
    close();

    follow();
    // Setting the flag by hand is enough to end the hint, with no tutorial started. It is removed
    // again before the window is closed and the hint is tried once more.
    game.Get<GameFlags>().Set(GameFlag::TutorialRunning);
    EXPECT_FALSE(ArrowPointsAt(Buy));
    game.Get<GameFlags>().Remove(GameFlag::TutorialRunning);
    close();

    follow();
    game.Tap(Buy);
    EXPECT_FALSE(game.Get<TutorialArrow>().IsShowing());
    EXPECT_TRUE(Running().IsCompleted());
}

TEST_F(Tasks, TheUpgradeHintShowsAnUpgradeThatCantBePaidYetWithoutPointingAtIt) {
    StartInBakery(4);
    Soft().SetValue(0);
    game.Tap(Card);
    game.WaitFor("ProfitUpgradesWindow/Upgrade202/Buy");
    // Waits as long as the payable case above allows for its arrow, and expects the wait to run
    // out.
    EXPECT_FALSE(game.RunUntil([&] { return game.Get<TutorialArrow>().IsShowing(); }, 3));
}

TEST_F(Tasks, OneThatIsDoneBeforeItIsHandedOutSparklesAtOnce) {
    StartInBakery(3);
    Soft().SetValue(1e6);
    game.Tap("MainWindow/Upgrades");
    game.WaitFor("ProfitUpgradesWindow");
    // Bought while task 3 is running, although it is task 4 that asks for it. The purchase is not
    // repeated, so task 4 has to find it already made.
    game.Tap("ProfitUpgradesWindow/Upgrade202/Buy");
    SkipToTask(game, 4);
    EXPECT_TRUE(game.IsShown("Task1/Completed"));
    EXPECT_EQ(CountSparkles(), 1U);
}

TEST_F(Tasks, CountAndStateSurviveARestartButNotAMove) {
    StartInBakery(2);
    System().OnTaskAction(ServeVisitors, {});
    game.Restart();
    EXPECT_THAT(game.TextOf("Task1/Progress"), StartsWith("1/"));
    // This is the chain's progress, not the task's: only the first task is behind the player. The
    // count of the running task is in the text above.
    EXPECT_EQ(System().GetProgress().GetCurrentValue(), 1);

    System().CompleteCurrentTask();
    game.Restart();
    EXPECT_TRUE(game.IsShown("Task1/Completed"));
    // The sparkles are made anew at the start for a task that was stored as completed.
    EXPECT_EQ(CountSparkles(), 1U);

    game.GoToLevel(1);
    EXPECT_EQ(Running().GetRegion(), 1);
    EXPECT_FALSE(game.IsShown("TaskListWindow/Cards"));
    // Half of the need in one event should fill half of the bar, as the comparison below allows
    // only 0.01 either way.
    System().OnTaskAction(CollectCurrency, EventArgs::Of(GameParamType::Soft, Running().GetNeedCount() / 2));
    game.RunFor(0.5f);
    EXPECT_NEAR(Fill(), 0.5f, 0.01f);
}

TEST_F(Tasks, AChainWhoseCursorIsAstrayIsTakenUpAgain) {
    StartInBakery();
    // Each case holds a stored cursor, the number of tasks claimed and the task that should run
    // after a restart. With five claimed, a cursor just past the end resumes at 6, while the
    // unknown 99 resumes at 7. A cursor of 0 with nothing claimed resumes at the last task.
    const struct {
        int Next, Claimed, Resumed;
    } cases[] = {{0, 0, LastTask()}, {99, 5, 7}, {LastTask() + 1, 5, 6}};
    for (const auto& [next, claimed, resumed] : cases) {
        // Every case begins from a finished chain, so nothing is left over from the one before.
        SkipToTask(game, PastAllTasks);
        game.Get<GameParamFactory>()
            .GetParam(GameParamOwnerType::GameTaskSystem, GameParamType::CurrentTask)
            ->SetValue(next);
        System().GetProgress().SetCurrent(claimed);
        game.Restart();
        EXPECT_EQ(Running().GetId(), resumed) << next;
        EXPECT_FALSE(System().GetProgress().IsCompleted()) << next;
    }
}

TEST_F(Tasks, ALocationWithoutRowsHandsOutNone) {
    game.Start(PastTutorial());
    // Moves every row out of the second location before the player gets there, so that none is
    // found for it.
    for (TaskConfig& row : const_cast<BalanceConfig&>(game.Get<GameBalanceConfigs>().DefaultBalance()).Tasks)
        row.Region = 0;
    game.GoToLevel(2);
    game.RunFor(1);
    EXPECT_TRUE(System().GetTasks().empty());
    EXPECT_FALSE(game.IsShown("TaskListWindow/Cards"));
}

TEST_F(Tasks, EachKindCountsByItsOwnRule) {
    // A currency or an item counts only if the event's first value equals the row's parameter, so
    // currency 1 adds nothing to a row about 2. Currency keeps fractions, at the precision of a
    // float, which is why 0.1f is expected. Sold items are cut to whole ones, 3.7 to 3, and count
    // as one without an amount. Negative spending adds nothing, 1e300 stops at the need of 1000,
    // and a cash tip counts as one whatever its size.
    const struct {
        GameEvents Kind;
        int Param;
        EventArgs Args;
        double Count;
    } cases[] = {
        {CollectCurrency, 1, EventArgs::Of(GameParamType::Soft, 0.1), 0.1f},
        {CollectCurrency, 1, EventArgs::Of(1, 1e300), 1000},
        {CollectCurrency, 2, EventArgs::Of(1, 50), 0},
        {SpendCurrency, 2, EventArgs::Of(2, -5), 0},
        {SellItem, 4, EventArgs::Of(4, 3.7), 3},
        {SellItem, 4, EventArgs::Of(4), 1},
        {BuyUpgrade, 0, {}, 0},
        {ReachAllItems, 0, EventArgs::Of(6), 6},
        {CollectCashTip, 0, EventArgs::Of(1e30), 1},
    };
    game.Start(PastTutorial());
    for (const auto& [kind, param, args, count] : cases) {
        const TaskConfig row = Row(kind, param);
        GameTask task(row);
        // The task is handed over directly, so the rule is tested apart from the chain and its
        // running task.
        game.Get<IGameTaskLogicSystem>().IncrementTasks({&task}, args);
        EXPECT_EQ(task.GetCurrentCount(), count) << EnumName(kind);
    }
}

TEST_F(Tasks, EveryRowOfTheBakeryHasASentenceAndOneAboutNothingHasNone) {
    StartInBakery();
    const auto textOf = [&](const TaskConfig& row) {
        return game.Find<TaskListWindow>("TaskListWindow").GetTaskText(GameTask(row));
    };
    // The pattern has to match the whole text, so an empty sentence fails, and so does one with an
    // underscore, a dollar sign or a brace left in it.
    for (const TaskConfig* row : System().GetRows())
        EXPECT_THAT(textOf(*row), testing::MatchesRegex("[^_${}]+")) << row->ID;
    // The marks around the name stay in the text that is returned.
    EXPECT_EQ(textOf(Row(ReachItem, 4, 3)), "Level up %1Cupcake%2");
    EXPECT_EQ(textOf(Row(BuyUpgrade, 204)), "Buy an upgrade: Cupcake\nIncome bonus <color=#2f8fb3>x2</color>");
    EXPECT_EQ(textOf(Row(BuyUpgrade, 101)), "");
    EXPECT_EQ(textOf(Row(SellItem, 1)), "");
}

TEST_F(Tasks, RowsNameFlagsByNumberAndUpgradesByName) {
    game.Start({.Tutorial = false});
    const auto& flags = game.Get<GameFlags>();
    TaskConfig row;
    // A row's list is split at the semicolon and its entries are read as numbers: 12 sets a flag,
    // while the name beside it sets none.
    row.ActionParam1 = "12;MailBoxUnlocked";
    game.Get<TaskActionRunner>().RunTaskAction(row, TaskAction::SetFlags);
    EXPECT_TRUE(flags.Has(GameFlag::PhoneUsageUnlocked));
    EXPECT_FALSE(flags.Has(GameFlag::MailBoxUnlocked));

    // Called this way, the same action takes both forms: the name sets its flag and 40 sets the
    // other.
    game.Get<IActionsResponseSystem>().DoAction(TaskAction::SetFlags, {"MailBoxUnlocked;40"});
    EXPECT_THAT(flags.GetGlobalFlags(),
                testing::IsSupersetOf({GameFlag::MailBoxUnlocked, GameFlag::PiggyBankUnlocked}));
}

} // namespace
} // namespace tillside
