// A festival's own tutorial: its introduction at the first entry, rows that always run from the first, its own
// actions, and the main game's that have nothing to act on there.
#include "core/balance/level_tables.h"
#include "core/state/game_flags.h"
#include "economy/ports/tutorial.h"
#include "events/festival_play.h"
#include "events/ui/event1_leaderboards_window.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/level_tasks.h"
#include "progression/tasks/views/task_list_item.h"
#include "progression/tutorial/tutorial_system.h"
#include "progression/tutorial/views/tutorial_arrow.h"
#include "support/follow_tutorial.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

using Action = TutorialStepAction;

// Takes the game to its second location, enters the festival from there and steps through
// tutorials by what the tutorial system reports as its current row. FollowTutorial plays a running
// tutorial to its end, so it comes before a test brings in rows of its own. Those rows are added
// to the loaded table by AddTutorial and then started by id through ITutorial. What a tutorial did
// is read back from the flags, the windows and the arrow of the running level.
constexpr int Introduction = 1;

// FestivalPlay's SetUp has put the festival on the server's schedule by the time a test calls
// Start, which launches the game.
class EventTutorial : public FestivalPlay {
protected:
    // Past the main game's tutorials, with the festival's still to come.
    void Start(bool tutorial = true) {
        game.Start({.Tutorial = tutorial, .UnlockFlags = true});
        // Enter waits for the HUD's event button, and that button shows from level 2 on.
        game.GoToLevel(2);
        // A main game's tutorial still running here would be taken for the festival's own later.
        FollowTutorial(game);
    }
    bool Has(GameFlag flag) const { return game.Get<GameFlags>().Has(flag); }

    Action Step() const {
        // No current row gives None, so a test can compare steps without first checking that a
        // tutorial runs.
        const TutorialConfig* row = game.Get<TutorialSystem>().GetConfig();
        return row ? row->StepAction : Action::None;
    }
    // Only while no tutorial runs.
    void AddTutorial(int id, const std::vector<std::pair<Action, std::string>>& steps) {
        // The table is handed out as const, and the rows go into the loaded vector itself. Growing
        // it can move its storage, which would leave a pointer to a current row dangling.
        auto& rows = const_cast<std::vector<TutorialConfig>&>(game.Get<LevelTables>().Tutorial);
        // Step ids count from 1 within one call, in the order given: four steps become 1 to 4
        // under the same Region.
        int stepId = 0;
        for (const auto& [action, param] : steps)
            rows.push_back({.Region = id, .StepId = ++stepId, .StepAction = action, .StepActionParam1 = param});
    }
};

TEST_F(EventTutorial, TheIntroductionRunsAtTheFirstEntryUntilItsFlagsAreSet) {
    Start();
    // Nothing runs before the entry, so what starts after it comes from the festival.
    ASSERT_FALSE(IsTutorialRunning(game));
    Enter();
    ASSERT_TRUE(game.RunUntil([&] { return RunningTutorial(game) == Introduction; }, 5));
    // As for a player who comes to the festival before the main game's store has opened.
    game.Get<GameFlags>().Remove(GameFlag::StoreOpened, FlagScope::Global);
    EXPECT_EQ(game.Get<TutorialSystem>().GetConfig()->StepId, 2) << "past the wait for the scene, at its first speech";
    FollowTutorial(game);
    EXPECT_TRUE(Has(GameFlag::EventTutorialFinished));
    EXPECT_TRUE(Has(GameFlag::EventStoreUnlocked));
    // Clears what the tutorial left open, so that the store is opened anew from the level's own
    // button.
    game.Get<WindowsSystem>().CloseAllWindows();
    game.Tap("Event1MainWindow/Bottom/Store");
    game.WaitFor("Event1StoreWindow/Box1");
    // Over an empty list the loop below would pass without having compared anything.
    EXPECT_FALSE(game.Get<GameFlags>().GetGlobalFlags().empty());
    // Has found the finished flag above; its absence from the global flags shows that it is kept
    // in the level's scope.
    for (const GameFlag flag : game.Get<GameFlags>().GetGlobalFlags()) {
        EXPECT_NE(flag, GameFlag::EventTutorialFinished) << "the festival's flags are its level's own";
        EXPECT_NE(flag, GameFlag::StoreOpened) << "the main game's store opens with its own lesson";
    }

    Leave();
    Enter();
    // Two seconds give the introduction time to start, if it were going to.
    game.RunFor(2);
    EXPECT_FALSE(IsTutorialRunning(game)) << "the festival's save keeps its flags";
}

TEST_F(EventTutorial, ALaterStepStillRunsFromTheFirstRowAndWhatIsMissingThereIsPassedOver) {
    Start();
    Enter();
    FollowTutorial(game);
    // Only the last row has something to act on here: the first two report an error and the third
    // is passed without one.
    AddTutorial(2, {{Action::SpawnRealtor, ""},
                    {Action::FocusOnTask, "1"},
                    {Action::AwaitReachItemLevel, "5"},
                    {Action::CompletedTaskListItemPressButton, "2"}});
    // Expected before the start, because the rows run within the StartTutorial call; no frame
    // passes before the step is checked.
    errors.Expect("Realtor character spawn point");
    errors.Expect("task list of the main game");
    // Step 3 is asked for, yet the errors of rows 1 and 2 are expected, which holds only if the
    // run begins at row 1.
    game.Get<ITutorial>().StartTutorial(2, 3);
    ASSERT_EQ(Step(), Action::CompletedTaskListItemPressButton);

    // The list counts from 0 and the ids from 1, so index 1 is the task with id 2 that the last
    // row names.
    const GameTask& second = *game.Get<ITaskSystem>().GetTasks().at(1);
    ASSERT_EQ(second.GetId(), 2);
    const auto& card = game.Find<TaskListItem>("Event1TaskListWindow/Panel/Cards/Task2");
    // Compares addresses: the card must show the very task of the running level.
    ASSERT_EQ(card.GetTask(), &second);
    Node& button = card.GetButton().GetNode();
    const auto& arrow = game.Get<TutorialArrow>();
    // The arrow is hung below the button that it points at, so its parent tells the target.
    EXPECT_TRUE(arrow.IsShowing() && arrow.GetNode().GetParent() == &button);
    game.Tap(button);
    game.RunFor(0.5f);
    EXPECT_FALSE(IsTutorialRunning(game));
}

TEST_F(EventTutorial, RowsWaitOnTheStandingsAndOfferAPackThatTheLevelMayLack) {
    Start();
    Enter();
    FollowTutorial(game);
    // The first two rows wait for the player, the last two do not. The flag row stands last, so
    // that it is reached only by getting past the pack's row.
    AddTutorial(3, {{Action::OpenLeaderboardWindow, ""},
                    {Action::CloseLeaderboardWindow, ""},
                    {Action::OpenStarterPackWindow, "25"},
                    {Action::SetGameFlag, "44;46"}});
    game.Get<ITutorial>().StartTutorial(3, 0);
    ASSERT_EQ(Step(), Action::OpenLeaderboardWindow);
    game.Tap("Event1MainWindow/Bottom/Leaderboard");
    game.WaitFor("Event1LeaderboardsWindow");
    EXPECT_EQ(Step(), Action::CloseLeaderboardWindow);
    game.Get<WindowsSystem>().CloseWindow<Event1LeaderboardsWindow>();
    // No tap follows the closing, so the tutorial has to run through the remaining rows by itself.
    ASSERT_TRUE(game.RunUntil([&] { return !IsTutorialRunning(game); }, 5)) << "the pack's window is not there";
    EXPECT_TRUE(Has(GameFlag::GameEventAvailable));
}

} // namespace
} // namespace tillside
