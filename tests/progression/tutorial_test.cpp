/*
 * Plays the game through simulated taps, restarts and elapsed time, and checks that its tutorials
 * start when due, advance, come back after a quit and leave no button blocked. The shared fixture
 * reads flags, coins and room levels from the running game, and can append rows to its tutorial
 * table so that a test scripts steps of its own. Many tests play the opening tutorial first, since
 * the table may change only while none runs. FollowTutorial then carries the player through; a
 * predicate given to it is asked on the way and stops it by returning true. Steps that cannot find
 * their target are expected to log an error and be passed over.
 */
#include "core/balance/level_tables.h"
#include "core/bus/app_event_provider.h"
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/state/item_data.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/inventory/inventory_item.h"
#include "economy/inventory/inventory_system.h"
#include "economy/ports/gallery_system.h"
#include "economy/ports/level_rooms.h"
#include "economy/prestige/game_reset_system.h"
#include "engine/engine.h"
#include "engine/frame/time.h"
#include "engine/text/text.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/level_tasks.h"
#include "progression/tutorial/tutorial_system.h"
#include "progression/tutorial/views/target_frame.h"
#include "progression/tutorial/views/tutorial_arrow.h"
#include "progression/tutorial/views/tutorial_over_screen_window.h"
#include "progression/tutorial/views/tutorial_speed_up_button.h"
#include "screens/ports/chat_system.h"
#include "store/purchases/in_app_system.h"
#include "support/follow_tutorial.h"
#include "support/play.h"
#include "support/tutorial_scenes.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"
#include "world/characters/spawning/characters_factory.h"
#include "world/characters/views/character_view.h"

#include <random>

namespace tillside {
namespace {

using Action = TutorialStepAction;

constexpr int Lemonade = 1;
constexpr int Cupcake = 4;
// Searched for a part that the player owns nothing for; the enum's name doubles as the name of
// that part's tab in InventoryWindow.
constexpr CharacterBodyPart Outfit[] = {CharacterBodyPart::Head, CharacterBodyPart::Body, CharacterBodyPart::Apron,
                                        CharacterBodyPart::Tool, CharacterBodyPart::Accessory};

class Tutorial : public Play {
protected:
    bool Has(GameFlag flag) const { return game.Get<GameFlags>().Has(flag); }
    double Soft() const { return game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft); }
    // Coins can start a tutorial before this call returns: one test asserts that 110 runs directly
    // after it, with no frame between.
    void Earn(double soft) {
        game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, soft, GetRewardPlace::Cheats);
    }
    int LevelOf(int itemId) const { return game.Get<IItemsFactory>().GetItemData(itemId)->GetLevel(); }
    auto CountOf(CharacterSkin skin) const {
        return std::ranges::count(game.Get<CharactersFactory>().GetCharacters(), skin,
                                  &CharacterView::GetCurrentCharacterSkin);
    }

    // Without a current row this gives None, so tests can compare steps at any moment without a
    // null check.
    Action Step() const {
        const TutorialConfig* row = game.Get<TutorialSystem>().GetConfig();
        return row ? row->StepAction : Action::None;
    }
    // FollowTutorial also returns when the tutorial ends without the wanted step, so the assertion
    // tells the two endings apart. A failed ASSERT leaves only this helper, and the calling test
    // goes on with its next line.
    void FollowUpTo(Action action) {
        FollowTutorial(game, [&] { return Step() == action; });
        ASSERT_EQ(Step(), action);
    }
    void PlayFirstTutorial(Launch launch = {}) {
        game.Start(launch);
        FollowTutorial(game);
    }

    // The table, for rows of a test's own. Only while no tutorial runs.
    std::vector<TutorialConfig>& Rows() const {
        // Adding or erasing rows can move the vector's elements, which invalidates pointers and
        // references into it.
        return const_cast<std::vector<TutorialConfig>&>(game.Get<LevelTables>().Tutorial);
    }
    // Step ids run from 1 in the order of the list, and Region carries the tutorial's id. Only the
    // first parameter is filled; a test that needs the second sets it afterwards on the row,
    // counting back from the end of the table.
    void AddTutorial(int id, const std::vector<std::pair<Action, std::string>>& steps) {
        int stepId = 0;
        for (const auto& [action, param] : steps)
            Rows().push_back({.Region = id, .StepId = ++stepId, .StepAction = action, .StepActionParam1 = param});
    }
    // The default of 0 begins at the first row, although AddTutorial numbers its rows from 1. A
    // higher id leaves out the rows before it.
    void Start(int id, int stepId = 0) { game.Get<ITutorial>().StartTutorial(id, stepId); }
};

TEST_F(Tutorial, AFreshStartLeadsToTheFirstSaleWithinAMinute) {
    game.Start({});
    // Taken once the game has started, so the minute covers play and not loading.
    const double start = Time::Elapsed();
    EXPECT_TRUE(game.IsShown("TutorialWindow/Fade"));
    EXPECT_EQ(CountOf(CharacterSkin::Character0), 0);

    FollowUpTo(Action::FocusOnItem);
    game.RunFor(1);
    // While the guide points at a room, neither another room's bubble nor a button of the HUD may
    // open a window.
    for (const char* other : {"IceCreamBubble", "MainWindow/Settings"}) {
        game.Tap(other);
        game.RunFor(0.5f);
        EXPECT_FALSE(game.Get<WindowsSystem>().IsWindowOpened()) << other;
    }
    FollowTutorial(game);

    EXPECT_EQ(LevelOf(Lemonade), 1);
    ASSERT_TRUE(game.RunUntil([&] { return Soft() > 0; }, 60));
    // The wait above allows 60 seconds for itself alone; this bounds the tutorial and the wait
    // together.
    EXPECT_LT(Time::Elapsed() - start, 60);
    EXPECT_EQ(CountOf(CharacterSkin::Character0), 1);
    EXPECT_EQ(CountOf(CharacterSkin::Character1), 0);
    EXPECT_TRUE(Has(GameFlag::ManagerSlotsTutorialFinished));
}

TEST_F(Tutorial, ALockedButtonSaysSoWhileTheGuidePointsElsewhere) {
    game.Start({});
    FollowUpTo(Action::FocusOnItem);
    game.RunFor(1);
    for (const char* locked : {"MainWindow/Store", "MainWindow/Perks", "MainWindow/Recipes", "MainWindow/Map"}) {
        game.Tap(locked);
        game.WaitFor("TextMessageUI");
        EXPECT_EQ(game.TextOf("TextMessageUI"), "Keep playing to unlock this") << locked;
        EXPECT_FALSE(game.Get<WindowsSystem>().IsWindowOpened()) << locked;
        // Without this wait the next button could pass on the message that the one before it left
        // on the screen.
        game.WaitUntilGone("TextMessageUI");
    }
    EXPECT_EQ(Step(), Action::FocusOnItem);
}

TEST_F(Tutorial, TheFirstOneRestartsUntilItIsFinishedAndNeverAfter) {
    game.Start({});
    FollowUpTo(Action::FocusOnItemStation);
    // Quit halfway, the tutorial starts over and the room that it had built is gone, so its first
    // steps find the level as they expect it.
    game.Restart();
    EXPECT_EQ(RunningTutorial(game), 100);
    EXPECT_EQ(LevelOf(Lemonade), 0);

    FollowTutorial(game);
    game.RunFor(0.5f);
    // Half a second after the end the result must already outlast a kill.
    game.KillAndRestart();
    EXPECT_FALSE(IsTutorialRunning(game));
    EXPECT_EQ(LevelOf(Lemonade), 1);

    // The reset takes the room back to level 0 but must not bring the finished tutorial back with
    // it.
    game.Get<GameResetSystem>().Reset();
    game.RunFor(1);
    game.RunUntilPlaying();
    EXPECT_EQ(LevelOf(Lemonade), 0);
    EXPECT_FALSE(IsTutorialRunning(game));
}

TEST_F(Tutorial, TheUpgradeAndTheHireAreTaughtOnceTheyCanBePaidFor) {
    PlayFirstTutorial();
    const auto tickets = [&] { return game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Tickets); };
    const double ticketsAtStart = tickets();
    // Each pair holds a tutorial's id and the upgrade whose price sets it off.
    for (const auto [id, upgradeId] : {std::pair(110, 101), std::pair(130, 102)}) {
        const double price = PriceOfUpgrade(game, upgradeId);
        // The wait ends on whichever comes first, the tutorial or the price. Both are then checked
        // at the same moment, so a lesson that comes before its price is met, or one that fails to
        // come with it, is caught.
        ASSERT_TRUE(game.RunUntil([&] { return IsTutorialRunning(game) || Soft() >= price; }, 150));
        EXPECT_EQ(RunningTutorial(game), id);
        EXPECT_GE(Soft(), price);
        if (id == 130) {
            // The newcomer's window stays until the player has met her.
            FollowUpTo(Action::CharacterPresent);
            game.RunFor(3);
            EXPECT_TRUE(game.IsShown("BoxCharacterPresentWindow/Tap"));
            EXPECT_EQ(Step(), Action::CharacterPresent);
        }
        FollowTutorial(game);
    }
    EXPECT_EQ(CountOf(CharacterSkin::Character2), 1);
    // With both lessons finished, more money must not set off another.
    Earn(1000);
    EXPECT_FALSE(IsTutorialRunning(game));

    // The hire's lesson goes on to her first chat and its photo; of the two tickets that the hire brings, it takes one.
    constexpr int FirstChatPhoto = 14;
    // The restart makes the checks below read what was saved, not what the running game still
    // remembers.
    game.Restart();
    EXPECT_TRUE(Has(GameFlag::PhoneUsageUnlocked));
    EXPECT_TRUE(Has(GameFlag::ChatTutorialFinished));
    EXPECT_EQ(tickets(), ticketsAtStart + 1);
    EXPECT_TRUE(game.Get<IGallerySystem>().IsGalleryItemUnlocked(FirstChatPhoto));
    EXPECT_FALSE(game.Get<IChatSystem>().IsEnoughCharacterLevel(2)) << "her next chat needs a promotion";
}

// The parameter goes into Launch::Server, so the same quits are tried with a server and without
// one.
class TutorialSaves : public Tutorial, public testing::WithParamInterface<bool> {};

TEST_P(TutorialSaves, QuittingInTheSecondLevelsTutorialReplaysItOnACleanLevel) {
    PlayFirstTutorial({.Server = GetParam()});
    // This much money sets off the remaining lessons of the first level; they are followed to
    // their end before the move to the second.
    Earn(5000);
    FollowTutorial(game);
    game.GoToLevel(2);
    // Measured on arrival, before the tutorial spends or earns anything; each replay has to begin
    // from this same sum.
    const double startingSoft = Soft();

    // The first run ends in a kill, the second in an ordinary restart, and both must lead back to
    // the same clean level.
    for (int run = 0; run < 2; ++run) {
        FollowUpTo(Action::FocusOnItemStation);
        // Proves that there was progress to lose; otherwise the check for level 0 after the
        // restart would say nothing.
        ASSERT_EQ(LevelOf(Cupcake), 1);
        run == 0 ? game.KillAndRestart() : game.Restart();
        EXPECT_EQ(game.Get<LevelSystem>().GetLevelId(), 2);
        EXPECT_EQ(RunningTutorial(game), 200);
        EXPECT_EQ(LevelOf(Cupcake), 0);
        EXPECT_EQ(Soft(), startingSoft);
    }

    FollowTutorial(game);
    game.Restart();
    EXPECT_FALSE(IsTutorialRunning(game));
    EXPECT_EQ(LevelOf(Cupcake), 1);
}

INSTANTIATE_TEST_SUITE_P(OfflineAndOnline, TutorialSaves, testing::Bool());

class TutorialMonkey : public Tutorial, public testing::WithParamInterface<unsigned> {};

// Hasty taps, on the target and anywhere else, and drags. A step that had to be passed over logs an error.
TEST_P(TutorialMonkey, RandomTapsNeverLeaveThePlayerStuck) {
    // Seeded from the parameter, so the moves of a failing run can be drawn again.
    std::mt19937 random(GetParam());
    const auto below = [&](unsigned limit) { return random() % limit; };
    game.Start({});
    const Vec2 screen = game.Find("TutorialWindow").GetWorldRect().Max;
    // Each factor runs from 0 to 0.999, so the point stays inside the screen: draws of 500 and 250
    // give half of its width and a quarter of its height.
    const auto anywhere = [&] { return screen * Vec2(float(below(1000)), float(below(1000))) / 1000; };

    for (const TutorialScene& scene : TutorialScenes()) {
        scene.Begin(game);
        ASSERT_EQ(RunningTutorial(game), scene.Id);
        // Ends as soon as another tutorial, or none, is running. The limit of 1000 moves is what
        // turns a stuck player into a failure that names the scene and the step.
        for (int moves = 0; RunningTutorial(game) == scene.Id; ++moves) {
            ASSERT_LT(moves, 1000) << scene.Id << " " << EnumName(Step()) << " " << game.ScreenshotOfFailure();
            // Of ten draws, 0 to 2 tap the target, 3 drags, and 4 to 9 tap anywhere, so most moves
            // are stray ones.
            if (const auto move = below(10); move < 3)
                TapWhatTutorialShows(game);
            else if (move < 4)
                game.Drag(anywhere(), anywhere(), 3);
            else
                game.Tap(anywhere());
            // Between 0 and 3 frames pass, so a move can follow the last one with no frame between
            // them.
            game.Step(static_cast<int>(below(4)));
        }
        // The block and the allowed button are static, shared by all buttons, so a leftover from
        // one scene would reach into the next.
        EXPECT_FALSE(BaseButton::IsBlocked() || BaseButton::AllowedTutorialButton()) << scene.Id;
        for (const char* path : {"TutorialWindow", "TutorialOverScreenWindow", "TutorialArrow", "TargetFrame"})
            EXPECT_FALSE(game.IsShown(path)) << scene.Id << " " << path;
    }
    // Getting to the end is not enough: the features that the lessons unlock must be open however
    // wildly the player tapped.
    for (const GameFlag flag :
         {GameFlag::StoreOpened, GameFlag::InventoryButtonUnlocked, GameFlag::ChangeLocationButtonUnlocked,
          GameFlag::SecondaryUpgradesUnlocked, GameFlag::HardCurrencyUnlocked, GameFlag::TokensCurrencyUnlocked,
          GameFlag::CashTipsTutorialFinished, GameFlag::InventoryTutorialFinished, GameFlag::ItemCardsTutorialFinished,
          GameFlag::StarterPackSaleActivated})
        EXPECT_TRUE(Has(flag)) << EnumName(flag);
}

// Range leaves out its end, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, TutorialMonkey, testing::Range(1u, 4u));

// Whatever set a tutorial off must be undone by a quit together with it, or its feature would stay locked.
TEST_F(Tutorial, EveryOneThatIsQuitComesAgain) {
    game.Start({});
    for (const TutorialScene& scene : TutorialScenes()) {
        scene.Begin(game);
        int taps = 0;
        // True at the third time of asking, which quits the lesson partway; the assertion after it
        // confirms that it had not ended by then.
        FollowTutorial(game, [&] { return ++taps > 2; });
        ASSERT_EQ(RunningTutorial(game), scene.Id);
        game.Restart();
        // Some lessons come back by themselves after the restart, others once their cause is
        // repeated. Either way the same id must be running.
        if (!IsTutorialRunning(game))
            scene.Begin(game);
        ASSERT_EQ(RunningTutorial(game), scene.Id);
        FollowTutorial(game);
        game.RunFor(0.5f);
    }
}

TEST_F(Tutorial, OneThatIsQuitWhileItWaitsItsTurnComesAgain) {
    PlayFirstTutorial();
    // Enough for the upgrade, the hire and the kiosk's task at once.
    constexpr double Windfall = 1e6;
    Earn(Windfall);
    ASSERT_EQ(RunningTutorial(game), 110);
    // Stops at the moment when 110 gives way, while the other lessons that the windfall set off
    // are unfinished.
    FollowTutorial(game, [&] { return RunningTutorial(game) != 110; });
    game.Restart();
    // The flag of a lesson that was still waiting must not have been saved, or nothing would set
    // that lesson off again.
    EXPECT_FALSE(Has(GameFlag::ChangeLocationButtonUnlocked));

    Earn(Windfall);
    FollowTutorial(game);
    EXPECT_TRUE(Has(GameFlag::ChangeLocationButtonUnlocked));
}

TEST_F(Tutorial, ThePlayerCanThinkOfLeavingAtEveryStepAndStay) {
    game.Start({});
    for (const TutorialScene& scene : TutorialScenes().first(3)) {
        scene.Begin(game);
        // The predicate serves as a hook here: each time it is asked it opens the quit dialog and
        // cancels it, then returns false so that the lesson goes on.
        FollowTutorial(game, [&] {
            game.GetEngine().OnQuitRequested(Engine::QuitSource::Window);
            game.WaitFor("ConfirmAppExitWindow");
            game.Tap("ConfirmAppExitWindow/Cancel");
            game.WaitUntilGone("ConfirmAppExitWindow");
            return false;
        });
    }
    EXPECT_EQ(CountOf(CharacterSkin::Character2), 1);
}

TEST_F(Tutorial, AFreeBoxThatIsTakenAlreadyIsPassedOver) {
    PlayFirstTutorial();
    game.Get<IInAppSystem>().GetInAppById(1)->Change();
    // The step that points at the taken box logs this error when it is passed over, so it is
    // announced before the start.
    errors.Expect("button that can be pressed");
    Start(220);
    FollowTutorial(game);
    EXPECT_TRUE(Has(GameFlag::InventoryTutorialFinished));
}

// The outfit's tabs answer even while the buttons are blocked.
TEST_F(Tutorial, ATabTurnedToWhileTheOutfitOpensDoesNotHideTheItemToPutOn) {
    PlayFirstTutorial();
    Start(220);
    // Up to the outfit's button.
    FollowTutorial(game, [&] {
        // The action alone does not single out the step, so its parameter is compared as well.
        return Step() == Action::FocusGamePlayElement &&
               game.Get<TutorialSystem>().GetConfig()->StepActionParam1 == "8";
    });
    const auto& inventory = game.Get<IInventorySystem>();
    // A part without items has an empty tab. Turning to it hides the item that the lesson wants
    // put on, unless the lesson turns the tab back.
    const auto empty =
        std::ranges::find_if(Outfit, [&](CharacterBodyPart part) { return inventory.GetAllItemsByType(part).empty(); });
    ASSERT_NE(empty, std::end(Outfit));
    TapWhatTutorialShows(game);
    // Long enough for the step to move on to the window, short enough that the window is still
    // opening when the tab is tapped.
    game.RunFor(0.1f);
    ASSERT_EQ(Step(), Action::OpenInventoryWindow);
    game.Tap("InventoryWindow/" + std::string(EnumName(*empty)));

    FollowTutorial(game);
    EXPECT_TRUE(
        std::ranges::any_of(inventory.GetAllItems(), [](const InventoryItem* item) { return item->Data.IsEquipped; }));
}

TEST_F(Tutorial, RowsCanBringTheGuideGiveCardsAndHoldTheWorld) {
    PlayFirstTutorial();
    game.RunFor(8);
    // Kept as a reference, so the amount read after the start is the current one.
    const CharacterCard& card = *game.Get<ICharacterCardFactory>().GetById(1);
    const int copies = card.GetAmount();
    AddTutorial(1, {{Action::AddCharacterCards, "1"},
                    {Action::AddCharacterCards, "99"},
                    {Action::SpawnRealtor, ""},
                    {Action::SpawnWorker, "2"},
                    {Action::UpdateBadges, "1"},
                    {Action::ShowGamePlayElement, "9"},
                    {Action::BlockScroll, ""},
                    {Action::BlockTap, ""},
                    {Action::ChatDialogueOpened, ""},
                    {Action::UnblockTap, ""},
                    {Action::AwaitChatFinished, ""},
                    {Action::FinishChatTutorial, ""}});
    // Twelve rows were just added, so the twelfth from the end is the first of them, the gift of
    // card 1. Its second parameter is the number of copies, which is why the amount rises by 3.
    Rows()[Rows().size() - 12].StepActionParam2 = "3";
    Start(1);
    // The rows before ChatDialogueOpened do not wait, so their results are there as soon as Start
    // returns.
    EXPECT_EQ(card.GetAmount(), copies + 3);
    EXPECT_EQ(CountOf(CharacterSkin::Character1), 1);
    EXPECT_EQ(CountOf(CharacterSkin::Character2), 1);

    // Taps the place on the screen where the bubble is, and tells whether the room's window came
    // up in answer.
    const auto roomAnswers = [&] {
        game.Tap(game.PixelOf(game.Find("LemonadeBubble")));
        game.RunFor(0.6f);
        return game.IsShown("ItemUpgradeWindow");
    };
    EXPECT_FALSE(roomAnswers());
    // The event ends the wait for the chat, the next row lifts the block on taps, and the tutorial
    // then waits for the chat to finish. That is why the room answers although the tutorial is
    // still running.
    AppEventProvider::TriggerEvent(AppEventType::Tutorial, GameEvents::ChatOpened);
    EXPECT_TRUE(roomAnswers());
    AppEventProvider::TriggerEvent(GameEvents::ChatFinished);
    EXPECT_FALSE(IsTutorialRunning(game));
    EXPECT_TRUE(Has(GameFlag::ChatTutorialFinished));
}

TEST_F(Tutorial, RowsCanLeadToATasksClaimAndToTheWayOn) {
    PlayFirstTutorial();
    // Or the task's coins might start these lessons of the kiosk, which nobody leaves without.
    for (const GameFlag lesson : {GameFlag::UpgradeTutorialFinished, GameFlag::ChatTutorialFinished})
        game.Get<GameFlags>().Set(lesson, FlagScope::Global);
    game.GoToLevel(2);
    FollowTutorial(game);
    AddTutorial(1, {{Action::FocusOnTask, "1"},
                    {Action::OpenConfirmLocationWindow, ""},
                    {Action::FocusConfirmLocationWindow, ""}});
    // The task is completed before the start, so the first row has a reward to lead to; once it is
    // claimed, task 2 stands first in the list.
    game.Get<ITaskSystem>().CompleteCurrentTask();
    game.Get<GameFlags>().Set(GameFlag::ChangeLocationButtonUnlocked);
    Start(1);
    FollowTutorial(game);
    EXPECT_EQ(game.Get<ITaskSystem>().GetTasks().at(0)->GetId(), 2);
    // The arrow hangs below the node that it points at, so its parent tells which target it was
    // given last.
    EXPECT_EQ(game.Get<TutorialArrow>().GetNode().GetParent(), &game.Find("ConfirmChangeLocationWindow/Go"));
}

TEST_F(Tutorial, TheFrameShowsItsTargetsInTurnAndSkipsOneWithoutASetUp) {
    game.Start(PastTutorial());
    auto& frame = *game.Find("MainLevelUI").Instantiate("FixtureTargetFrame").Get<TargetFrame>();
    // Advances the frame by hand after each frame of the game, by the same amount of time.
    const auto runFor = [&](float seconds) {
        for (float passed = 0; passed < seconds; passed += Player::FrameSeconds) {
            game.Step();
            frame.UpdateMe(Player::FrameSeconds);
        }
    };
    const Node& ring = game.Find("FixtureTargetFrame/Frame");
    const Node& room = game.Find("IceCreamBubble");

    errors.Expect("no set-up");
    // Three requests in a row: the first has no set-up and is dropped with an error, the second
    // shows at once, and the third waits behind it.
    frame.FocusOnTarget(TargetElementType::BattleUnits, {}, false);
    frame.FocusOnTarget(TargetElementType::QuestCard, {100, 200}, false);
    frame.FocusOnTarget(TargetElementType::Worker, room.GetPosition().XY(), true);
    runFor(0.5f);
    // Half a second in, the ring is already at the second request, so the dropped one took up no
    // time. It stands 10 above the given point (100, 200), at twice its size.
    EXPECT_LT((game.PixelOf(ring) - Vec2(100, 210)).Length(), 1);
    EXPECT_EQ(ring.GetScale().X, 2);

    runFor(2.5f);
    ASSERT_TRUE(frame.IsOpened());
    // The third request gave a position in the world, marked by its last argument, and the ring
    // must land on the pixel where the room is drawn.
    EXPECT_LT((game.PixelOf(ring) - game.PixelOf(room)).Length(), 1);
    runFor(1.5f);
    EXPECT_FALSE(frame.IsOpened());
}

TEST_F(Tutorial, TheWorldsArrowKeepsLevelWithItsTarget) {
    game.Start(PastTutorial());
    auto& arrow = *game.Find("MainLevelUI").Instantiate("WorldScreenArrow").Get<WorldScreenArrow>();
    Node& target = game.Find("Lemonade");
    const Vec3 start = target.GetPosition();
    arrow.Show(target);
    target.SetPosition(start + Vec3(2, 3, 0));
    game.Step();
    // The target moved 2 across and 3 up. The arrow follows only the 2, so it ends at the start
    // plus (2, 0).
    EXPECT_LT((arrow.GetNode().GetPosition().XY() - start.XY() - Vec2(2, 0)).Length(), 0.01f);
}

TEST_F(Tutorial, RequestsWaitTheirTurnOnceEachAndTheLastBubbleGoes) {
    PlayFirstTutorial();
    // Tutorial 1 queues 3 itself and then stops at its tip. The second request for 1 and the
    // outside request for 3 are therefore repeats and add nothing; 2 comes in last, which gives
    // the order 1, 3, 2.
    AddTutorial(1, {{Action::AddTutorialInQueue, "3"}, {Action::ShowTips, "TUTORIAL_WELCOME"}});
    AddTutorial(2, {{Action::SetGameFlag, "4"}, {Action::TaskRewardCollected, ""}, {Action::ShowTips, "OK"}});
    AddTutorial(3, {{Action::ShowTips, "YES"}});
    for (const int id : {1, 1, 3})
        Start(id);
    // Entering at the second step leaves out the row that sets a flag, and the starting step has
    // to survive the wait in the queue.
    Start(2, /*stepId=*/2);

    // The first tap only ends the typing.
    game.RunFor(0.2f);
    EXPECT_LT(game.Find<Text>("TipText").GetVisibleGlyphs(), 10);
    TapWhatTutorialShows(game);
    EXPECT_EQ(game.Find<Text>("TipText").GetVisibleGlyphs(), Text::AllGlyphs);

    std::vector<int> order;
    // Notes which tutorial runs each time the predicate is asked, and returns false so that none
    // is cut short.
    FollowTutorial(game, [&] {
        order.push_back(RunningTutorial(game));
        return false;
    });
    EXPECT_EQ(order, (std::vector{1, 3, 2}));
    EXPECT_FALSE(Has(GameFlag::X2CashOpened));
    EXPECT_FALSE(game.IsShown("TutorialWindow"));
}

TEST_F(Tutorial, AStepWithoutItsTargetIsPassedOverTogetherWithItsOutcome) {
    PlayFirstTutorial();
    game.RunFor(8);
    game.Get<GameFlags>().Set(GameFlag::CashTipsTutorialFinished);
    // Each case pairs a step that cannot find its target with a piece of the error that it logs.
    const struct {
        Action Step;
        const char* Param;
        const char* Error;
    } cases[] = {
        {Action::FocusGamePlayElement, "99", "HUD element"},
        {Action::FocusOnItem, "99", "no room"},
        {Action::FocusOnItemStation, "1", "packed station"},
        {Action::FocusUpgradesWindow, "101", "button"},
        {Action::MoveCharToChar, "1", "characters is null"},
        {Action::FocusOnCharacter, "99", "character"},
        {Action::SpawnWorker, "99", "character card"},
        {Action::SpawnCashTipsWithFocus, "", "cash tip"},
        {Action::PressButton, "2", "button"},
        {Action::FocusOnTask, "9999", "task"},
    };
    int id = 0;
    for (const auto& [action, param, error] : cases) {
        // The second row would wait for a window that the failed step never opens, so it has to be
        // passed over too. Rows of earlier cases stay in the table, hence a new id each time.
        AddTutorial(++id, {{action, param}, {Action::OpenUpgradesWindow, ""}});
        errors.Expect(error);
        Start(id);
        // Checked with no frame in between: both rows must be gone by the time Start returns.
        ASSERT_FALSE(IsTutorialRunning(game)) << EnumName(action);
    }
}

TEST_F(Tutorial, RowsCanCountPressesAndWaitForARoomsLevel) {
    PlayFirstTutorial();
    Earn(5000);
    FollowTutorial(game);
    AddTutorial(1, {{Action::FocusOnItem, "1"},
                    {Action::FocusOnItemUpgradeButton, ""},
                    {Action::PressButton, "3"},
                    {Action::AwaitReachItemLevel, ""},
                    {Action::FinishTutorial, ""}});
    // The second row from the end is the wait for a level, and 7 is the level it waits for.
    Rows()[Rows().size() - 2].StepActionParam2 = "7";
    Start(1);

    // The press that ends the step before is the first to be counted.
    FollowUpTo(Action::AwaitReachItemLevel);
    // Three counted presses take the room from level 1 to 4; a count that began one press later
    // would give 5.
    EXPECT_EQ(LevelOf(Lemonade), 4);
    FollowTutorial(game);
    EXPECT_EQ(LevelOf(Lemonade), 7);
}

TEST_F(Tutorial, TheSpeedUpButtonHurriesTheGameOnlyWhileHeld) {
    game.Start(PastTutorial());
    Node& button = game.Find("MainLevelUI").Instantiate("TutorialSpeedUpButton");
    button.Get<TutorialSpeedUpButton>()->Show();
    game.Step();
    game.Press(game.PixelOf(button));
    // The scale changes with the press itself and returns with the release, without a frame
    // between.
    EXPECT_EQ(Time::GetScale(), 5);
    game.Release();
    EXPECT_EQ(Time::GetScale(), 1);
}

TEST_F(Tutorial, OneThatEndsAtOnceWithoutItsFlagIsNotRestartedByItsOwnEnd) {
    PlayFirstTutorial();
    // Without rows the lesson ends as soon as it starts and never sets its finished flag, so the
    // condition that set it off still holds when it ends.
    std::erase_if(Rows(), [](const TutorialConfig& row) { return row.Region == 110; });
    int starts = 0;
    game.Get<GameFlags>().OnFlagSet.Add(&game.Get<GameFlags>(),
                                        [&](GameFlag flag) { starts += flag == GameFlag::TutorialRunning; });
    // The exact price is enough to set off lesson 110. A second start would mean that its own end
    // had set it off again.
    Earn(PriceOfUpgrade(game, 101));
    EXPECT_EQ(starts, 1);
}

TEST_F(Tutorial, LiftingASecondButtonPutsTheFirstBack) {
    game.Start(PastTutorial());
    game.RunFor(1);
    auto& overScreen = game.Get<TutorialOverScreenWindow>();
    Node& first = game.Find("MainWindow/Orders");
    // Remembered before the lift, since lifting moves the button below the over-screen window.
    const Node* parent = first.GetParent();
    const Vec2 place = game.PixelOf(first);

    overScreen.ShowElement(first.Get<BaseButton>());
    game.Step(2);
    EXPECT_EQ(first.GetParent(), &overScreen.GetNode());
    // The change of parent must not shift the button on the screen.
    EXPECT_LT((game.PixelOf(first) - place).Length(), 0.5f);

    // No call puts the first button back; showing another one has to do it.
    overScreen.ShowElement(&game.Find<BaseButton>("MainWindow/Map"));
    game.Step(2);
    EXPECT_EQ(first.GetParent(), parent);
    EXPECT_LT((game.PixelOf(first) - place).Length(), 0.5f);
}

} // namespace
} // namespace tillside
