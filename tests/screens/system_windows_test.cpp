/*
 * Runs the whole game against a scripted server and clock, and checks the windows that belong to
 * the system rather than to play: loading, lost connection, fatal errors, updates, privacy and
 * leaving the game. A test starts the game, sets faults on world.Server or shuts the button gates,
 * then taps, presses Escape or asks to quit. Begin returns while the game is still loading,
 * whereas Start goes on until it can be played. Several checks measure time on world.Clock, so the
 * moment at which a fault is set or a measurement begins is part of the test.
 */
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/ports/loading_screen.h"
#include "core/state/game_system.h"
#include "core/text/localization.h"
#include "engine/canvas/text_input.h"
#include "engine/frame/time.h"
#include "engine/platform/version.h"
#include "engine/tween/tween.h"
#include "online/ports/system_windows.h"
#include "online/saves/save_system.h"
#include "online/server/server_system.h"
#include "screens/system/fatal_windows.h"
#include "support/follow_tutorial.h"
#include "support/play.h"
#include "support/store.h"
#include "ui/views/level_ui.h"
#include "ui/windows/windows_system.h"

namespace tillside {

// The windows are merely named as template arguments here, so a declaration is enough. It has to
// stand outside the unnamed namespace, where the same words would declare different types.
class AppUpdateInfoWindow;
class PrivacyPolicyWindow;
class WaitingWindow;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Method and path together pick out a request, both for setting faults and for counting what was
// sent.
constexpr const char* Upload = "POST /api/snapshot";

class SystemWindows : public Play {
protected:
    WindowsSystem& Windows() { return game.Get<WindowsSystem>(); }
    // Asks to quit as the window's own close button does, and runs one frame so that the request
    // is handled. During play the first call brings up the exit dialog and a second one confirms
    // it.
    void RequestClose() {
        game.GetEngine().RequestQuit(Engine::QuitSource::Window);
        game.Step();
    }
    // Measures from the moment of this call, not from the request to quit, so call it directly
    // after the request. If the game does not stop, the expectation fails and the time waited is
    // still returned.
    double SecondsUntilQuit() {
        const double start = world.Clock.MonotonicSeconds();
        EXPECT_TRUE(game.RunUntil([this] { return !game.IsRunning(); }));
        return world.Clock.MonotonicSeconds() - start;
    }
};

TEST_F(SystemWindows, TheLoadingScreenShowsVersionIdAndProgress) {
    game.Begin(PastTutorial());
    EXPECT_EQ(game.TextOf("GameLoader/Version"), "v." + std::string(ApplicationVersion()));
    EXPECT_EQ(game.TextOf("GameLoader/Uid"), "");
    // The id comes from the server, so it can appear on the screen only some frames into the
    // start.
    ASSERT_TRUE(game.RunUntil([this] { return !game.TextOf("GameLoader/Uid").empty(); }));
    EXPECT_EQ(game.TextOf("GameLoader/Uid"), "UID: " + game.Get<ServerSystem>().ServerNumericId());
    game.RunUntilPlaying();
    ASSERT_TRUE(game.RunUntil([this] { return !game.IsShown("LoadingWindow"); }));

    // From here the test feeds the loading window itself. An eighth is 12.5 percent and must read
    // 12%, not 13%.
    auto& loading = *Windows().GetWindow<ILoadingWindow>();
    loading.StartLoading(LoaderState::NextLevelLoading, nullptr);
    loading.UpdateProgress(0.125f, 0.5f);
    EXPECT_EQ(game.TextOf("GameLoader/Progress"), "12%");
    EXPECT_EQ(game.TextOf("GameLoader/SubBar"), "50%");

    loading.StartLoading(LoaderState::LevelLoading, nullptr);
    loading.UpdateProgress(1, 1);
    // For this state, full progress handed in at once must not show as finished at once.
    EXPECT_NE(game.TextOf("GameLoader/Progress"), "100%");
    EXPECT_FALSE(game.IsShown("GameLoader/SubProgress"));

    // The dots have to keep moving with game time stopped and the tweens gone, as both can happen
    // while a level is loaded.
    Time::SetScale(0);
    Tweens::KillAll();
    // Puts the samples at 0.4, 1.2, 2.0 and 2.8 seconds, in the middle of steps of 0.8, so that a
    // frame more or less does not matter. After three dots the caption returns to one.
    game.RunFor(0.4f);
    for (const char* caption : {"Loading.", "Loading..", "Loading...", "Loading."}) {
        EXPECT_EQ(game.TextOf("GameLoader/Caption"), caption);
        game.RunFor(0.8f);
    }
}

TEST_F(SystemWindows, ALostServerOffersARestartThroughEveryGate) {
    game.Start(PastTutorial());
    // Both gates are shut before the connection is lost; the button of the retry window has to
    // work in spite of them.
    BaseButton::BlockAll();
    BaseButton::ServerSyncBlock();
    // Set before the sockets drop, so that an attempt to connect again is refused as well.
    world.Server.Fail("GET /api/ws", Fault::Status(503));
    world.Server.DropSockets();
    game.WaitFor("RetryConnectionWindow", 60);
    EXPECT_EQ(game.Find("RetryConnectionWindow/Window").GetScale().X, 1);

    world.Server.ClearFaults();
    // Neither shutting the gate again nor closing all windows may take the retry button away, or
    // the player would be stuck. The faults are gone by now, so that the restart can succeed.
    BaseButton::BlockAll();
    Windows().CloseAllWindows();
    game.Tap("RetryConnectionWindow/Action");
    game.RunUntilPlaying();
    // The first start counts as one launch and the restart as the second.
    EXPECT_EQ(game.GetLaunchCount(), 2);
}

TEST_F(SystemWindows, ALostServerOffersARestartInTheMiddleOfATutorialStep) {
    game.Start();
    // Follows the tutorial until it blocks the buttons or allows just one of them, so the
    // connection is lost while a step holds the gates.
    FollowTutorial(game, [] { return BaseButton::IsBlocked() || BaseButton::AllowedTutorialButton(); });
    ASSERT_TRUE(IsTutorialRunning(game));

    world.Server.Fail("GET /api/ws", Fault::Status(503));
    world.Server.DropSockets();
    game.WaitFor("RetryConnectionWindow", 60);
    EXPECT_EQ(game.Find("RetryConnectionWindow/Window").GetScale().X, 1);
    world.Server.ClearFaults();
    game.Tap("RetryConnectionWindow/Action");
    game.RunUntilPlaying();
    EXPECT_EQ(game.GetLaunchCount(), 2);

    // The tutorial must be taken up again after the restart, and must still lead to its end.
    EXPECT_TRUE(IsTutorialRunning(game));
    FollowTutorial(game);
}

TEST_F(SystemWindows, EscapeLeavesATextFieldBeforeItAsksToLeaveTheGame) {
    game.Start(PastTutorial());
    // No window of the game is needed for this: a text field is put straight into the level's
    // interface and tapped to give it the focus.
    game.Tap(game.Get<LevelUI>().GetNode().Instantiate("TextField"));
    ASSERT_TRUE(TextInput::IsAnyFocused());

    game.PressKey(Key::Escape);
    EXPECT_FALSE(TextInput::IsAnyFocused());
    EXPECT_FALSE(game.IsShown("ConfirmAppExitWindow"));
    game.PressKey(Key::Escape);
    EXPECT_TRUE(game.IsShown("ConfirmAppExitWindow"));
}

TEST_F(SystemWindows, EscapeClosesTheUppermostWindowThatCanBeClosedAndOnlyThenAsksToLeave) {
    game.Start(PastTutorial());
    // A room's popup has no cross: a tap beside it closes it, and so does Escape.
    game.Tap("LemonadeBubble");
    game.WaitFor("ItemUnlockWindow");
    game.PressKey(Key::Escape);
    game.WaitUntilGone("ItemUnlockWindow");
    EXPECT_FALSE(game.IsShown("ConfirmAppExitWindow"));

    game.Tap("MainWindow/Map");
    game.WaitFor("ConfirmChangeLocationWindow");
    game.PressKey(Key::Escape);
    game.WaitUntilGone("ConfirmChangeLocationWindow");

    OpenStore(game, "Boxes");
    // Two windows now lie on top of each other. One Escape may close the upper one only, which is
    // why the store is checked afterwards.
    game.Tap("StoreWindow/Box2/Buy");
    game.WaitFor("BoxInfoWindow");
    game.PressKey(Key::Escape);
    game.WaitUntilGone("BoxInfoWindow");
    ASSERT_TRUE(game.IsShown("StoreWindow"));

    // What a tap could not reach, Escape leaves alone too.
    Windows().ActivateWindow<WaitingWindow>();
    game.PressKey(Key::Escape);
    // A closing window can stay visible for a moment, so a second passes before the store is taken
    // to have stayed open.
    game.RunFor(1);
    EXPECT_TRUE(game.IsShown("StoreWindow"));
    Windows().DeactivateWindow<WaitingWindow>();

    game.PressKey(Key::Escape);
    game.WaitUntilGone("StoreWindow");
    EXPECT_FALSE(game.IsShown("ConfirmAppExitWindow"));
    game.PressKey(Key::Escape);
    EXPECT_TRUE(game.IsShown("ConfirmAppExitWindow"));
    // On the exit dialog itself Escape means no: the dialog goes and the game runs on.
    game.PressKey(Key::Escape);
    game.WaitUntilGone("ConfirmAppExitWindow");
    EXPECT_TRUE(game.IsRunning());
}

TEST_F(SystemWindows, ACriticalErrorNamesThePlayerAndWritesToSupport) {
    game.Start(PastTutorial());
    const std::string id = game.Get<ServerSystem>().ServerNumericId();
    // The retry window is opened first, so the critical error has to show and take taps with
    // another system window already there.
    Windows().OpenWindow<RetryConnectionWindow>();
    // Title and message are given as text keys, the first of which reads "Oops!" on the screen;
    // the code is shown as it is.
    Windows().OpenWindow<CriticalErrorWindow>({"UNEXPECTED_ERROR_TITLE", "UNEXPECTED_ERROR_MSG", "400"});
    game.Step();
    EXPECT_EQ(game.TextOf("CriticalErrorWindow/Title"), "Oops!");
    EXPECT_EQ(game.TextOf("CriticalErrorWindow/ErrorCode"), "Error code: 400");
    game.Tap("CriticalErrorWindow/WriteUs");
    ASSERT_EQ(game.Shell.Mails.size(), 1u);
    EXPECT_EQ(game.Shell.Mails[0].Subject, fmt::format("Tillside feedback ({}) : {}", ApplicationVersion(), id));

    // A single request is enough here, with no dialog in between.
    RequestClose();
    EXPECT_FALSE(game.IsRunning()) << "behind a fatal window there is nothing to ask";
}

TEST_F(SystemWindows, ACriticalErrorWithAnEmptyTextRestartsTheGame) {
    game.Start(PastTutorial());
    Windows().OpenWindow<CriticalErrorWindow>({"UNEXPECTED_ERROR_TITLE", "", "400"});
    game.RunUntilPlaying();
    EXPECT_EQ(game.GetLaunchCount(), 2);
}

TEST_F(SystemWindows, ARequiredUpdateStopsTheStartAndQuits) {
    // Set before the start, during which the version is compared. Begin is used because this start
    // never gets as far as play.
    world.Server.SetMinimumVersion("99.0.0");
    game.Begin(PastTutorial());
    game.WaitFor("AppUpdateRequiredWindow");
    game.Tap("AppUpdateRequiredWindow/Action");
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(SystemWindows, TheExitDialogPassesTheGatesAndLeavesThemShut) {
    game.Start(PastTutorial());
    // Any button would do as the allowed one, and its window is not opened. What counts is that
    // the same address is still registered after the dialog has gone.
    auto& allowed = game.Find<BaseButton>("AppUpdateInfoWindow/Ok");
    BaseButton::SetAllowedButton(&allowed);
    BaseButton::BlockAll();

    game.PressKey(Key::Escape);
    game.Tap("ConfirmAppExitWindow/Cancel");
    EXPECT_FALSE(game.IsShown("ConfirmAppExitWindow"));
    EXPECT_TRUE(BaseButton::IsBlocked());
    EXPECT_EQ(BaseButton::AllowedTutorialButton(), &allowed);

    RequestClose();
    // Forgets the uploads made so far, so that the count below holds those of the exit alone.
    world.Server.ClearRequests();
    game.Tap("ConfirmAppExitWindow/Confirm");
    // Once the exit is confirmed, Escape may neither call it off nor start a second upload.
    game.PressKey(Key::Escape);
    EXPECT_NEAR(SecondsUntilQuit(), 1, 0.2);
    EXPECT_EQ(world.Server.GetRequests(Upload).size(), 1u);
}

TEST_F(SystemWindows, TheExitWaitsForTheUploadButNotForever) {
    // An answer after 3 seconds ends the wait at 3; a server that never answers ends it at 6.
    for (const auto& [fault, seconds] : {std::pair(Fault::Delay(3), 3.0), {Fault::Silence(), 6.0}}) {
        world.Server.ClearFaults();
        game.Start(PastTutorial());
        // Set after the start, so that the fault meets the upload of the exit and not one made
        // while the game was loading.
        world.Server.Fail(Upload, fault);
        RequestClose();
        RequestClose();
        EXPECT_NEAR(SecondsUntilQuit(), seconds, 0.2);
    }
}

TEST_F(SystemWindows, TheExitWaitsForALevelChangeAndTheUploadAtItsEnd) {
    game.Start(PastTutorial());
    world.Server.Fail(Upload, Fault::Delay(1));
    game.Get<LevelSystem>().SetLevel(2);
    game.Get<GameSystem>().PauseGame();
    auto& loading = game.Get<LoadingSystem>();
    loading.LoadNextLevel();
    // Read before the requests to quit, because each of them runs a frame.
    const double start = world.Clock.MonotonicSeconds();
    RequestClose();
    RequestClose();

    ASSERT_TRUE(game.RunUntil([&] { return !loading.IsLoading(); }));
    const double changed = world.Clock.MonotonicSeconds() - start;
    // The change of level is not cut short by the wish to quit; it takes its full time first.
    EXPECT_GT(changed, 1);
    // The arrival uploads the new location, and the server takes a second to answer.
    const double afterwards = SecondsUntilQuit();
    EXPECT_GT(afterwards, 1);
    // One upload of a second fits below 1.5, while two in a row would take at least 2.
    EXPECT_LT(afterwards, 1.5);
}

TEST_F(SystemWindows, TheGameQuitsUnaskedWhileItStartsAndOnASignal) {
    game.Begin(PastTutorial());
    // Nothing has been played yet, so one request ends the game within its frame, with no dialog
    // and no wait.
    RequestClose();
    EXPECT_FALSE(game.IsRunning());

    game.Start(PastTutorial());
    // A signal has to work with the window minimised too, where no one could answer a question. It
    // takes about a second, like an exit that was confirmed.
    game.GetEngine().SetMinimised(true);
    game.GetEngine().RequestQuit(Engine::QuitSource::Signal);
    EXPECT_NEAR(SecondsUntilQuit(), 1, 0.2);
}

TEST_F(SystemWindows, APressDuringAServerWaitShowsTheCoverUntilTheAnswer) {
    game.Start(PastTutorial());
    Windows().OpenWindow<AppUpdateInfoWindow>();
    game.WaitFor("AppUpdateInfoWindow");
    // The blank line between two paragraphs has to arrive as real line breaks.
    EXPECT_THAT(game.TextOf("AppUpdateInfoWindow/NewsText"), HasSubstr("!\n\nStart"));

    BaseButton::ServerSyncBlock();
    // The press is answered with the cover and then dropped, not kept for later: after the gate
    // opens, the button has to be tapped again.
    game.Tap("AppUpdateInfoWindow/Ok");
    EXPECT_TRUE(game.IsShown("WaitingWindow"));
    BaseButton::ServerSyncUnblock();
    game.Tap("AppUpdateInfoWindow/Ok");
    game.WaitUntilGone("AppUpdateInfoWindow");
}

TEST_F(SystemWindows, AnUploadShowsItsNoticeInThePresentLanguageInsideTheScreen) {
    game.Start(PastTutorial());
    // The start shows a notice of its own. It has to be gone first, or the times below would be
    // measured from the wrong upload.
    game.WaitUntilGone("SaveIndicator");
    game.Get<Localization>().SetLanguage(Language::French);
    game.Get<ISaveSystem>().SaveToCloud();
    // Still shown after 1.9 seconds and gone after 2.1, so the notice stays for about two.
    game.RunFor(1.9f);
    EXPECT_EQ(game.TextOf("SaveIndicator"), "Sauvegarde");
    const Rect pill = game.Find("SaveIndicator/Pill").GetWorldRect();
    // Y grows upwards: the pill may not sink below the screen's lower edge, and its top must stay
    // under both buttons.
    EXPECT_GE(pill.Min.Y, 0);
    for (const char* button : {"MainWindow/Store", "MainWindow/Map"})
        EXPECT_GT(game.Find(button).GetWorldRect().Min.Y, pill.Max.Y) << button;
    game.RunFor(0.2f);
    EXPECT_FALSE(game.IsShown("SaveIndicator"));
}

TEST_F(SystemWindows, TheHudComesBackAfterTheDialogsThatLieOverEverything) {
    game.Start(PastTutorial());
    const Vec2 home = game.PixelOf(game.Find("MainWindow/Map"));
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[this] { game.PressKey(Key::Escape); }, "ConfirmAppExitWindow/Cancel"},
        {[this] { Windows().OpenWindow<PrivacyPolicyWindow>(); }, "PrivacyPolicyWindow/Continue"},
    };
    for (const auto& [open, dismiss] : cases) {
        SCOPED_TRACE(dismiss);
        open();
        // Gives the HUD time to move away, and the same pause after the tap lets it return. Its
        // place is then compared exactly, so a leftover offset of any size fails.
        game.RunFor(0.5f);
        game.Tap(dismiss);
        game.RunFor(0.5f);
        EXPECT_EQ(game.PixelOf(game.Find("MainWindow/Map")), home);
        EXPECT_FALSE(Windows().IsWindowOpened());
    }
}

TEST_F(SystemWindows, ThePrivacyWindowLinksToBothDocuments) {
    game.Start(PastTutorial());
    Windows().OpenWindow<PrivacyPolicyWindow>();
    game.Step();
    // Continue comes last because it closes the window. It opens no link, so just two are
    // recorded, in the order of the taps.
    for (const char* button : {"Terms", "Privacy", "Continue"})
        game.Tap(fmt::format("PrivacyPolicyWindow/{}", button));
    EXPECT_THAT(game.Shell.Links, ElementsAre(HasSubstr("terms"), HasSubstr("privacy")));
    EXPECT_FALSE(game.IsShown("PrivacyPolicyWindow"));
}

} // namespace
} // namespace tillside
