/*
 * Plays the main screen and the windows reached from it, and checks texts, balances and what
 * outlives a restart. The tests start the game from a Launch, set balances or flags, tap by node
 * path and let game time run, since animations and server answers need it. Faults set on
 * world.Server delay or refuse a chosen request, which lets a test place a second tap, a closing
 * or a new rank inside the wait. RunFor plays on, while StayAway or a moved clock makes an
 * absence, and a second fixture fixes income and gems to make the pay for one predictable.
 */
#include "core/balance/balance_config.h"
#include "core/loading/level_system.h"
#include "core/settings/game_settings.h"
#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_progress_factory.h"
#include "economy/boxes/store_box_storage_system.h"
#include "economy/inventory/inventory_system.h"
#include "economy/prestige/game_reset_system.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "engine/canvas/slider.h"
#include "engine/frame/time.h"
#include "online/platform/auth_system.h"
#include "screens/locations/locations.h"
#include "screens/prestige/game_reset_window_progress.h"
#include "screens/tooltips/tips_window.h"
#include "support/busiest_level.h"
#include "support/meet_newcomers.h"
#include "support/screen_play.h"
#include "support/skip_tasks.h"

namespace tillside {

// The two windows are named here just as template arguments, so a declaration is enough. They must
// stay outside the unnamed namespace below, where the same names would declare new types local to
// this file.
class RateGameWindow;
class ReturnToGameWindow;

namespace {

using enum GameParamType;

// The request that the doubling of offline income waits for; the tests delay it or make it fail.
constexpr const char* ChangeHard = "POST /api/me/params";

class MainScreens : public ScreenPlay {
protected:
    // Sets the task progress straight to its target instead of playing the tasks. It acts on the
    // location being played, so it has to be called again after a move.
    void FinishTasks() {
        GameProgress& tasks = game.Get<GameProgressFactory>().CreateProgress(GameProgressOwnerType::GameTaskSystem,
                                                                             TaskProgress, 1, {.Id = 1});
        tasks.SetCurrent(tasks.GetTargetValue());
    }
    static Launch WithCheats() {
        Launch launch = PastTutorial();
        // Settings holds bare JSON members, without the braces around them.
        launch.Settings = R"("Cheats": true)";
        return launch;
    }
};

TEST_F(MainScreens, ALockedButtonGivesItsToastUntilItsFlagIsSet) {
    // Starting without the tutorial done leaves the buttons locked, which PastTutorial() would
    // not.
    game.Start({.Tutorial = false});
    EXPECT_FALSE(game.IsShown("MainWindow/Upgrades"));
    EXPECT_FALSE(game.IsShown("CurrencyWindow/Hard"));
    EXPECT_FALSE(game.IsShown("CurrencyWindow/Soft/Plus"));

    // Upgrades is hidden while locked, but the map button stays in view and answers with a toast
    // in place of its window.
    TapToOpen("MainWindow/Map", "TextMessageUI");
    EXPECT_EQ(game.TextOf("TextMessageUI"), "Keep playing to unlock this");
    EXPECT_FALSE(Windows().IsWindowOpened());

    for (const GameFlag flag : {GameFlag::ChangeLocationButtonUnlocked, GameFlag::ProfitUpgradesUnlocked,
                                GameFlag::HardCurrencyUnlocked, GameFlag::StoreOpened})
        game.Get<GameFlags>().Set(flag);
    EXPECT_TRUE(game.IsShown("MainWindow/Upgrades"));
    EXPECT_TRUE(game.IsShown("CurrencyWindow/Hard/Plus"));
    TapToOpen("MainWindow/Map", "ConfirmChangeLocationWindow");
}

TEST_F(MainScreens, TheHudStepsAsideForAWindowAndReturns) {
    game.Start(PastTutorial());
    const Vec2 home = game.PixelOf(game.Find("MainWindow/Map"));
    TapToOpen("MainWindow/Settings", "GameSettingsWindow");
    game.RunFor(0.5f);
    // Y grows upwards, so a top edge below 0 means that the whole button has left the screen.
    EXPECT_LT(game.Find("MainWindow/Map").GetWorldRect().Max.Y, 0);

    Dismiss("GameSettingsWindow");
    EXPECT_EQ(game.PixelOf(game.Find("MainWindow/Map")), home);
}

TEST_F(MainScreens, TheBarCountsUpGainsAndShowsLossesAtOnce) {
    game.Start(PastTutorial());
    const auto shown = [&] { return game.TextOf("CurrencyWindow/Tokens/Amount"); };
    SetBalance(Tokens, 100);
    EXPECT_EQ(shown(), "100");

    SetBalance(Tokens, 900);
    game.RunFor(0.5f);
    // A gain is counted up over about a second: halfway from 100 to 900 the bar shows near 100 +
    // 800 / 2 = 500.
    EXPECT_NEAR(std::stoi(shown()), 500, 30);
    game.RunFor(0.6f);
    EXPECT_EQ(shown(), "900");

    SetBalance(Tokens, 2000);
    game.Step(5);
    // The loss comes while the bar is still counting towards 2000. The 1.2 seconds after it
    // outlast a whole count, so one that was not stopped would have written over the 7.
    SetBalance(Tokens, 7);
    game.RunFor(1.2f);
    EXPECT_EQ(shown(), "7");
}

TEST_F(MainScreens, BadgesCountAffordableUpgradesAndNewEquipment) {
    game.Start(PastTutorial());
    auto& upgrades = game.Get<IProfitUpgradesSystem>();
    const size_t forSale = upgrades.GetUpgrades().size();
    // This is enough for every upgrade, so the badge must equal the number for sale, and one less
    // after a purchase.
    SetBalance(Soft, 1e30);
    EXPECT_EQ(game.TextOf("MainWindow/Upgrades/Badge"), std::to_string(forSale));
    EXPECT_EQ(game.TextOf("MainWindow/Map/Badge"), "!");
    upgrades.UseUpgrade(*upgrades.GetUpgrades().front());
    EXPECT_EQ(game.TextOf("MainWindow/Upgrades/Badge"), std::to_string(forSale - 1));
    SetBalance(Soft, 0);
    EXPECT_FALSE(game.IsShown("MainWindow/Upgrades/Badge"));

    EXPECT_FALSE(game.IsShown("MainWindow/Outfit/Badge"));
    game.Get<IInventorySystem>().AddItems(Tables().InventoryItems.front().Id, 2);
    EXPECT_EQ(game.TextOf("MainWindow/Outfit/Badge"), "2");
}

TEST_F(MainScreens, LanguageMuteAndNicknameChangeAtOnceAndSurviveARestart) {
    game.Start(PastTutorial());
    TapToOpen("MainWindow/Settings", "GameSettingsWindow");
    game.Tap("GameSettingsWindow/Music");
    const std::string nickname = game.TextOf("GameSettingsWindow/Nickname") + "Bo";
    // The first tap starts the editing and the second confirms it. What is typed goes after the
    // old name, hence the old name plus "Bo" as the expected one.
    game.Tap("GameSettingsWindow/Rename");
    game.Type("Bo");
    game.Tap("GameSettingsWindow/Rename");
    TapToOpen("GameSettingsWindow/Language", "LanguageWindow");
    game.Tap("LanguageWindow/Deutsch");
    // The language in use can't be chosen again.
    EXPECT_FALSE(IsLive("LanguageWindow/Deutsch"));
    Dismiss("LanguageWindow");

    // Run both before and after the restart, so the same four checks prove that the change is
    // immediate and that it is saved. The last one reads the main screen, whose texts must follow
    // the new language too.
    const auto expectChanged = [&] {
        EXPECT_TRUE(game.Get<GameSettings>().IsMuteMusic);
        EXPECT_THAT(game.TextOf("GameSettingsWindow/Music"), testing::EndsWith("Aus"));
        EXPECT_EQ(game.TextOf("GameSettingsWindow/Nickname"), nickname);
        EXPECT_EQ(game.TextOf("MainWindow/Location"), "Standort 1");
    };
    expectChanged();
    game.Restart();
    TapToOpen("MainWindow/Settings", "GameSettingsWindow");
    expectChanged();
}

TEST_F(MainScreens, ARefusedNicknameIsTakenBackWithAWord) {
    game.Start(PastTutorial());
    TapToOpen("MainWindow/Settings", "GameSettingsWindow");
    const std::string nickname = game.TextOf("GameSettingsWindow/Nickname");
    // The server refuses one rename. Both the window and the auth system must then go back to the
    // old name, or the two would disagree.
    world.Server.Fail("PUT /api/me", Fault::Status(400), 1);
    game.Tap("GameSettingsWindow/Rename");
    game.Type("Bo");
    game.Tap("GameSettingsWindow/Rename");
    game.WaitFor("TextMessageUI");
    EXPECT_EQ(game.TextOf("TextMessageUI"), "The server didn’t accept that name, so your old one stays");
    EXPECT_EQ(game.TextOf("GameSettingsWindow/Nickname"), nickname);
    EXPECT_EQ(game.Get<IAuthSystem>().GetUserId(), nickname);
}

TEST_F(MainScreens, AnOfflineGameSaysSoWhereThePlayersIdWouldStand) {
    game.Start(Offline());
    TapToOpen("MainWindow/Settings", "GameSettingsWindow");
    EXPECT_EQ(game.TextOf("GameSettingsWindow/Uid"), "Playing offline");
}

TEST_F(MainScreens, LinksOpenAndThoseWithoutAnAddressAreHidden) {
    Launch launch = PastTutorial();
    launch.Settings = R"("DiscordLink": "", "FeedbackEmail": "")";
    game.Start(launch);
    TapToOpen("MainWindow/Settings", "GameSettingsWindow");
    EXPECT_FALSE(game.IsShown("GameSettingsWindow/Community"));
    EXPECT_FALSE(game.IsShown("GameSettingsWindow/WriteUs"));
    game.Tap("GameSettingsWindow/Terms");
    Dismiss("GameSettingsWindow");

    Windows().OpenWindow<RateGameWindow>();
    game.WaitFor("RateGameWindow");
    Dismiss("RateGameWindow", "Rate");
    const auto& settings = game.Get<ProjectSettings>();
    // The links are recorded in the order of opening: the terms first, then the store page from
    // the Rate button.
    EXPECT_THAT(game.Shell.Links, testing::ElementsAre(settings.TermsLink, settings.GooglePlayLink));
    // Once the player has gone to rate the game, the window is not offered again and the call
    // gives null.
    EXPECT_EQ(Windows().OpenWindow<RateGameWindow>(), nullptr);
}

// Nothing is built yet, so only the offer can change the balance.
class OfflineIncome : public MainScreens {
protected:
    static constexpr double IncomePerSecond = 2;
    // Must cover ReturnWindowHardPrice, since the Double button is not live without the gems for
    // it.
    static constexpr double StartHard = 50;

    void SetUp() override {
        game.Start(PastTutorial());
        // The balances are set after the start, and Soft goes to 0 so that a test can read the
        // payment straight from the balance.
        GiveHard(StartHard);
        SetBalance(Soft, 0);
        SetBalance(Income, IncomePerSecond);
    }
    // Waits until the offer is on screen. A test in which the offer is held back has to call
    // StayAway itself.
    void ReturnAfter(double seconds) {
        game.StayAway(TimeSpan::FromSeconds(seconds));
        game.WaitFor("ReturnToGameWindow");
    }
    // The single amount before the least payment of 100 is applied. An hour at 2 per second gives
    // 7200 * OfflineIncomeReduceK. The time is not capped here, so callers pass seconds that are
    // within the limit or already cut to it.
    double PayFor(double seconds) { return seconds * Tables().OfflineIncomeReduceK * IncomePerSecond; }
};

TEST_F(OfflineIncome, DoubleTappingTheDoublingPaysExactlyTwice) {
    ReturnAfter(3600);
    // The half second keeps the first request open while the second tap lands.
    world.Server.Fail(ChangeHard, Fault::Delay(0.5));
    DoubleTap("ReturnToGameWindow/Double");
    game.WaitUntilGone("ReturnToGameWindow");
    // Time for a second answer to arrive, if the second tap had sent a request. Both the payment
    // and the price must show a single doubling.
    game.RunFor(2);
    EXPECT_NEAR(Balance(Soft), 2 * PayFor(3600), 2);
    EXPECT_EQ(Balance(Hard), StartHard - Tables().ReturnWindowHardPrice);
}

TEST_F(OfflineIncome, ALateDoublingAddsOnlyTheOtherHalf) {
    ReturnAfter(3600);
    world.Server.Fail(ChangeHard, Fault::Delay(2));
    game.Tap("ReturnToGameWindow/Double");
    // Closing while the request is still out pays the single amount at once. When the answer comes
    // at two seconds, it may add just the missing half: one share now, one later, and not two on
    // top of the first.
    Windows().CloseWindow<ReturnToGameWindow>();
    const double single = Balance(Soft);
    EXPECT_NEAR(single, PayFor(3600), 1);
    game.RunFor(3);
    EXPECT_EQ(Balance(Soft), 2 * single);
}

TEST_F(OfflineIncome, AFailedDoublingLeavesTheSingleAmount) {
    ReturnAfter(3600);
    world.Server.Fail(ChangeHard, Fault::Status(500));
    // After the failure the offer stays open, so the player can still take the single amount, and
    // no gems are spent.
    TapToOpen("ReturnToGameWindow/Double", "TextMessageUI");
    Dismiss("ReturnToGameWindow", "Continue");
    EXPECT_NEAR(Balance(Soft), PayFor(3600), 1);
    EXPECT_EQ(Balance(Hard), StartHard);
}

TEST_F(OfflineIncome, ASecondAbsenceAddsToTheUnpaidOfferAndIsCapped) {
    ReturnAfter(1000);
    // The first offer is left open on purpose. The cap holds for each absence by itself: the
    // second counts as MaxOfflineTime instead of ten times that, and the first 1000 seconds are
    // added on top.
    ReturnAfter(10 * Tables().MaxOfflineTime);
    Dismiss("ReturnToGameWindow", "Continue");
    EXPECT_NEAR(Balance(Soft), PayFor(1000 + Tables().MaxOfflineTime), 1);
    // Two absences share one window, so nothing is left open after one Continue.
    EXPECT_FALSE(Windows().IsWindowOpened());
}

TEST_F(OfflineIncome, WithoutAnyOfflineTimeTheBarIsEmptyAndTheLeastIsPaid) {
    game.Get<GameParamFactory>().GetParam(GameParamOwnerType::GameSystem, MaxOfflineTime)->SetValue(0);
    ReturnAfter(3600);
    // A share of a zero limit has no value of its own; the bar has to read 0.
    EXPECT_EQ(game.Find<Slider>("ReturnToGameWindow/Away").GetValue(), 0);
    Dismiss("ReturnToGameWindow", "Continue");
    // No time counts, so the computed pay is 0 and the least payment of 100 takes its place.
    EXPECT_EQ(Balance(Soft), 100);
}

TEST_F(OfflineIncome, ARankWaitsBehindAnOfferThatWaitsForTheServer) {
    // The offer keeps its turn while it waits, so the rank that comes meanwhile is not shown over it.
    world.Server.Fail("GET /api/me/params/hard", Fault::Delay(2), 1);
    // ReturnAfter would wait for the window and so use up the delay in which the rank has to
    // arrive.
    game.StayAway(TimeSpan::FromSeconds(3600));
    game.Step(3);
    const auto& ranks = Tables().RankConfigs;
    game.Get<ICurrencySystem>().AddCurrency(Exp, ranks[0].Exp + ranks[1].Exp, GetRewardPlace::None);
    // About half a second in, the answer is still out, so neither window may show. The two seconds
    // further down carry the game past it.
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("NewRankWindow"));
    EXPECT_FALSE(game.IsShown("ReturnToGameWindow"));
    game.RunFor(2);
    EXPECT_TRUE(game.IsShown("ReturnToGameWindow"));
    EXPECT_FALSE(game.IsShown("NewRankWindow"));
    Dismiss("ReturnToGameWindow", "Continue");
    game.WaitFor("NewRankWindow");
}

TEST_F(OfflineIncome, AShortAbsenceOrTheFlagSuppressesOneOffer) {
    game.StayAway(TimeSpan::FromSeconds(Tables().ReturnWindowShowOfflineTime - 5));
    // The flag is set after the short absence, so each of the two absences is held back by its own
    // cause.
    game.Get<GameFlags>().Set(GameFlag::ReturnWindowClose, FlagScope::Global);
    game.StayAway(TimeSpan::FromSeconds(3600));
    EXPECT_FALSE(Windows().IsWindowOpened());

    // The flag is not cleared by the test, yet this offer comes: it holds back one offer and is
    // then spent.
    ReturnAfter(Tables().ReturnWindowShowOfflineTime + 5);
    Dismiss("ReturnToGameWindow", "Continue");
    // Exactly the least payment, so the hour that was held back is not carried over into this
    // offer.
    EXPECT_EQ(Balance(Soft), 100);
}

TEST_F(MainScreens, OfflineIncomeIsOfferedAtTheStartAndCannotBeDoubledWithoutGems) {
    game.Start(PastTutorial());
    const double before = Balance(Soft);
    game.Close();
    world.Clock.Advance(TimeSpan::FromSeconds(3600));
    game.Start(PastTutorial());
    game.WaitFor("ReturnToGameWindow");
    // No gems were given here, so the price can't be paid and the button is dead, while Continue
    // still pays.
    EXPECT_FALSE(IsLive("ReturnToGameWindow/Double"));
    Dismiss("ReturnToGameWindow", "Continue");
    EXPECT_EQ(Balance(Soft), before + 100);
}

TEST_F(MainScreens, TwoRanksShowInTurnAndTheSecondClosesByItself) {
    game.Start(PastTutorial());
    const auto& ranks = Tables().RankConfigs;
    // Enough experience for two ranks in one go, so two windows have to queue.
    game.Get<ICurrencySystem>().AddCurrency(Exp, ranks[0].Exp + ranks[1].Exp, GetRewardPlace::None);
    game.Step(15);
    EXPECT_EQ(game.TextOf("NewRankWindow/Rank"), "New rank 2");
    // The button is not live while the window is just appearing, and it takes a tap one second
    // later.
    EXPECT_FALSE(IsLive("NewRankWindow/Continue"));
    game.RunFor(1);
    // Read while the first rank is on screen. The balance must be the same at the end, so neither
    // the tap nor the window's closing by itself pays gems.
    const double hard = Balance(Hard);
    game.Tap("NewRankWindow/Continue");

    game.RunFor(9.5f);
    EXPECT_TRUE(game.IsShown("NewRankWindow"));
    EXPECT_EQ(game.TextOf("NewRankWindow/Rank"), "New rank 3");
    // Measured from the tap on Continue, the second window is still there after 9.5 seconds and
    // must be gone by 11.5.
    game.WaitUntilGone("NewRankWindow", 2);
    EXPECT_EQ(Balance(Hard), hard);
}

TEST_F(MainScreens, MeetingThePriceOpensTheWayAndMovingOnHappensOnce) {
    game.Start(PastTutorial());
    // Kept as a copy, because the checks after the move still need this price and these rewards
    // when GetNext() would name a later location.
    const LevelConfig next = *game.Get<Locations>().GetNext();
    SetBalance(Soft, next.SoftToProceed - 1);
    TapToOpen("MainWindow/Map", "ConfirmChangeLocationWindow");
    EXPECT_FALSE(IsLive("ConfirmChangeLocationWindow/Go"));
    EXPECT_FALSE(game.IsShown("MainWindow/Map/Badge"));
    TapToOpen("ConfirmChangeLocationWindow/Locations", "LocationsWindow");
    EXPECT_FALSE(game.Find<BaseButton>("Location2/Go").LooksInteractable()) << "a price that can't be paid";
    // The button looks disabled but still takes the tap, which closes the map and leads back to
    // the confirm window.
    Dismiss("LocationsWindow", "Location2/Go");
    SetBalance(Soft, next.SoftToProceed);
    EXPECT_TRUE(game.IsShown("MainWindow/Map/Badge"));

    TapToOpen("ConfirmChangeLocationWindow/Locations", "LocationsWindow");
    EXPECT_TRUE(game.Find<BaseButton>("Location2/Go").LooksInteractable());
    game.RunFor(0.5f);
    EXPECT_TRUE(game.IsShown("Location1/Here"));
    // Progress is measured against the price of moving on, so holding exactly that price reads
    // 100%.
    EXPECT_EQ(game.TextOf("Location1/Status"), "Progress 100%");
    Dismiss("LocationsWindow", "Location2/Go");

    // The second tap must not move on again. The player would otherwise be past location 2, or
    // would hold more than one set of its rewards.
    DoubleTap("ConfirmChangeLocationWindow/Go");
    game.RunUntilPlaying();
    EXPECT_EQ(game.TextOf("MainWindow/Location"), "Location 2");
    EXPECT_LT(Balance(Soft), next.SoftToProceed);
    for (const Reward& reward : next.Rewards)
        EXPECT_EQ(Balance(reward.Type), reward.Amount);

    TapToOpen("MainWindow/Map", "ConfirmChangeLocationWindow");
    TapToOpen("ConfirmChangeLocationWindow/Locations", "LocationsWindow");
    EXPECT_EQ(game.TextOf("Location1/Status"), "Completed");
    EXPECT_TRUE(game.IsShown("Location2/Here"));
    // The second location's tasks block the way, although the first location let the player go
    // with its own undone.
    EXPECT_TRUE(game.Get<Locations>().AreTasksInTheWay());
    FinishTasks();
    EXPECT_FALSE(game.Get<Locations>().AreTasksInTheWay());
}

TEST_F(MainScreens, MovingOnNeedsTheNextPriceHeldAndFromTheSecondLocationTheTasksDone) {
    game.Start(PastTutorial());
    // The rows share one game and must stay in this order: the second moves to location 2, where
    // the last three begin. From guards against a wrong order, and Missing is how far the balance
    // falls short of the price.
    const struct {
        const char* What;
        int From;
        bool TasksDone;
        double Missing;
        bool Moves;
    } cases[] = {
        {"short of the price", 1, false, 1, false},
        {"for the price, with the first location's tasks undone", 1, false, 0, true},
        {"with the tasks in the way", 2, false, 0, false},
        {"short of the price, with the tasks done", 2, true, 1, false},
        {"with the tasks done", 2, true, 0, true},
    };
    for (const auto& [what, from, tasksDone, missing, moves] : cases) {
        auto& locations = game.Get<Locations>();
        ASSERT_EQ(locations.GetCurrentId(), from) << what;
        if (tasksDone)
            FinishTasks();
        const double price = locations.GetNext()->SoftToProceed;
        SetBalance(Soft, price - missing);
        EXPECT_EQ(locations.CanMoveOn(), moves) << what;
        EXPECT_EQ(locations.MoveOn(), moves) << what;
        if (moves) {
            game.RunUntilPlaying();
        } else {
            // A refused move must cost nothing.
            EXPECT_EQ(Balance(Soft), price - missing) << what;
        }
        EXPECT_EQ(game.Get<LevelSystem>().GetLevelId(), moves ? from + 1 : from) << what;
    }
}

TEST_F(MainScreens, TheMapScrollsToThePlayerAsFarAsItsEndAllows) {
    game.Start(Offline());
    game.GoToLevel(2);
    TapToOpen("MainWindow/Map", "ConfirmChangeLocationWindow");
    TapToOpen("ConfirmChangeLocationWindow/Locations", "LocationsWindow");
    game.RunFor(0.5f);

    const Rect view = game.Find("LocationsWindow/Viewport").GetWorldRect();
    // Location 2 lies too near the end to be scrolled any further: the content's lower edge rests
    // on the viewport's and no gap opens below it.
    EXPECT_NEAR(game.Find("LocationsWindow/Content").GetWorldRect().Min.Y, view.Min.Y, 0.5f);
    EXPECT_LT(game.Find("Location2").GetWorldRect().Max.Y, view.Max.Y);
    EXPECT_EQ(game.TextOf("Location2/Status"), "Progress 0%");
    // Just the next location offers its button, not the one after it.
    EXPECT_TRUE(game.IsShown("Location3/Go"));
    EXPECT_FALSE(game.IsShown("Location4/Go"));
}

TEST_F(MainScreens, TheResetRewardComesBackUntilItIsClaimed) {
    game.Start(PastTutorial());
    game.GoToLevel(BusiestLevelId(game.Get<Container>()));
    MeetNewcomers(game);
    // With this much money, the price can't be the reason why Go is dead.
    SetBalance(Soft, 1e30);
    TapToOpen("MainWindow/Map", "ConfirmChangeLocationWindow");
    EXPECT_FALSE(IsLive("ConfirmChangeLocationWindow/Go"));
    Dismiss("ConfirmChangeLocationWindow");

    EXPECT_FALSE(game.IsShown("MainWindow/Reset"));
    // Skips to the end of the task list, which is what brings up the Reset button.
    SkipToTask(game, std::numeric_limits<int>::max());
    TapToOpen("MainWindow/Reset", "GameResetWindow");
    DoubleTap("GameResetWindow/Reset");
    game.RunUntilPlaying();
    game.WaitFor("GameResetRewardWindow");
    EXPECT_EQ(game.Get<LevelSystem>().GetLevelId(), 3);
    // One reset's worth of prestige, although the button was tapped twice.
    EXPECT_EQ(Balance(Prestige), Tables().GameResetPrestige);

    // The reward has not been claimed yet, so closing the game here must not lose it. After
    // Continue the next restart shows no window.
    game.Restart();
    game.WaitFor("GameResetRewardWindow");
    const double tokens = Balance(Tokens);
    Dismiss("GameResetRewardWindow", "Continue");
    EXPECT_GT(Balance(Tokens), tokens);
    game.Restart();
    EXPECT_FALSE(Windows().IsWindowOpened());
    EXPECT_EQ(game.Get<GameResetSystem>().GetCompletedLevel(), 1);
}

TEST_F(MainScreens, TheStripOfRunsFillsToItsMiddleAndThenScrolls) {
    game.Start(PastTutorial());
    auto& strip = game.Find<GameResetWindowProgress>("GameResetWindow/Runs");
    // Each pass completes one run. The first two move the line to 0.25 and 0.5; from there the
    // line stays in the middle and the points move instead, so the first point becomes run 2 and
    // then 3.
    for (const auto& [fill, firstRun] : {std::pair{0.25f, 1}, {0.5f, 1}, {0.5f, 2}, {0.5f, 3}}) {
        strip.DebugComplete();
        EXPECT_EQ(game.Find<Slider>("Runs/Line").GetValue(), fill);
        EXPECT_EQ(strip.GetNode().FindBelow<GameResetWindowProgressPointView>()->GetLevelId(), firstRun);
    }
}

TEST_F(MainScreens, ATipStaysOnScreenForThreeSecondsAfterItsLastShowing) {
    game.Start(PastTutorial());
    auto& tips = *Windows().GetWindow<TipsWindow>();
    const Rect screen = tips.GetNode().GetWorldRect();
    for (const char* target : {"MainWindow/Store", "MainWindow/Upgrades"}) {
        // The text is wider than its button, so a plate centred on a button near the edge could
        // leave the screen; it has to be kept inside while it still sits on top of the target.
        tips.ShowTextInWorldSpace("A message that is a good deal wider than a button", game.Find(target));
        game.RunFor(2);
        const Rect plate = game.Find("TipsWindow/Plate").GetWorldRect();
        EXPECT_GT(plate.Min.X, screen.Min.X);
        EXPECT_LT(plate.Max.X, screen.Max.X);
        EXPECT_NEAR(plate.Min.Y, game.Find(target).GetWorldRect().Max.Y, 1);
        // On the second pass more than three seconds have gone since the first showing, so the
        // plate is there just because the new showing started the time again.
        EXPECT_TRUE(game.IsShown("TipsWindow/Plate"));
    }
    // 2 + 1.1 = 3.1 seconds since the last showing, just over the three.
    game.RunFor(1.1f);
    EXPECT_FALSE(game.IsShown("TipsWindow/Plate"));
}

TEST_F(MainScreens, CheatsDoNothingWithoutTheirSetting) {
    game.Start(PastTutorial());
    game.PressKey(Key::T);
    game.PressKey(Key::W);
    TapToOpen("MainWindow/Settings", "GameSettingsWindow");
    // Three taps open the cheats when the setting is on, so the same three are tried here.
    for (int tap = 0; tap < 3; ++tap)
        game.Tap("GameSettingsWindow/Cheats");
    EXPECT_EQ(Balance(Tokens), 0);
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_FALSE(game.IsShown("CheatsWindow"));
}

TEST_F(MainScreens, CheatKeysAndButtonsWorkExceptWhileTyping) {
    game.Start(WithCheats());
    // W goes back to 1 from any other speed: after E has set 10, it gives 1 and not 3. P stops
    // time and starts it again.
    for (const auto& [key, scale] :
         {std::pair{Key::W, 3}, {Key::W, 1}, {Key::E, 10}, {Key::W, 1}, {Key::P, 0}, {Key::P, 1}}) {
        game.PressKey(key);
        EXPECT_EQ(Time::GetScale(), scale);
    }
    SetBalance(Soft, 10);
    for (const Key key : {Key::S, Key::H, Key::T})
        game.PressKey(key);
    game.RunFor(1);
    EXPECT_EQ(Balance(Soft), 60);
    EXPECT_EQ(Balance(Hard), 9000);
    for (const Key key : {Key::B, Key::L})
        game.PressKey(key);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Get<IStoreBoxStorageSystem>().GetAllBoxesAmount(), 0) << "a festival's keys do nothing here";

    TapToOpen("MainWindow/Settings", "GameSettingsWindow");
    game.Tap("GameSettingsWindow/Rename");
    // While the name is being edited the key is text, not a cheat.
    game.PressKey(Key::T);
    game.Tap("GameSettingsWindow/Cheats");
    game.Tap("GameSettingsWindow/Cheats");
    // The third tap in a row is the one that opens the window.
    TapToOpen("GameSettingsWindow/Cheats", "CheatsWindow");
    game.Tap("CheatsWindow/AddTokens");
    // The sum of the earlier press of T and this button; a press counted during the typing would
    // make it more.
    EXPECT_EQ(Balance(Tokens), 2000);
}

} // namespace

} // namespace tillside
