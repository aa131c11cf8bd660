/*
 * Pictures of windows and notices that the game puts up by itself. The demo helper opens the plain
 * windows by name, the loading pictures drive ILoadingWindow directly with a chosen state and
 * progress, and the notices come from the message factory.
 */
#include "core/ports/loading_screen.h"
#include "core/text/pretty_print.h"
#include "online/saves/save_system.h"
#include "pictures/pictures.h"
#include "support/window_demos.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/windows/windows_system.h"

namespace tillside {

namespace {

TEST_F(Pictures, SystemWindows) {
    Start();
    for (const char* name :
         {"WaitingWindow", "PrivacyPolicyWindow", "ConfirmAppExitWindow", "AppUpdateInfoWindow", "NoConnectionWindow",
          "AnotherDeviceAuthWindow", "AppUpdateRequiredWindow", "RetryConnectionWindow", "CriticalErrorWindow"}) {
        OpenDemo(name, game, world);
        game.WaitFor(name);
        game.Screenshot(name);
        // Closed by a call, so the loop needs no close button with a common path in these windows.
        game.Find<BaseWindow>(name).ForceClose();
    }
}

TEST_F(Pictures, SaveRestored) {
    Start();
    OpenDemo("SaveRestoredWindow", game, world);
    game.WaitFor("SaveRestoredWindow");
    game.Screenshot("SaveRestoredWindow");
}

TEST_F(Pictures, LoadingAssets) {
    Start();
    auto& loading = *game.Get<WindowsSystem>().GetWindow<ILoadingWindow>();
    loading.StartLoading(LoaderState::NextLevelLoading, nullptr);
    loading.UpdateProgress(0.5f, 0.3f);
    game.RunFor(2);
    game.Screenshot("LoadingWindowAssets");
}

TEST_F(Pictures, EventLoading) {
    Start();
    auto& loading = *game.Get<WindowsSystem>().GetWindow<ILoadingWindow>();
    const EventLoadingParams event{.EventId = 1};
    // The parameters go in by address, so they have to live as long as the window may read them;
    // here they last until the test ends.
    loading.StartLoading(LoaderState::Event, &event);
    loading.UpdateProgress(0.25f, 0);
    game.RunFor(1);
    game.Screenshot("EventLoadingWindow");
}

TEST_F(Pictures, Notices) {
    Start();
    game.Get<ISaveSystem>().SaveToCloud();
    for (const char* token : {"HARD_NOT_ENOUGH", "PLAY_TO_UNLOCK"}) {
        game.Get<TextMessageFactory>().SpawnMessage(PrettyPrint::ToLocalized(token));
        // At the picture the first message is 1.2 seconds old and the second 0.6.
        game.RunFor(0.6f);
    }
    game.Screenshot("Notices");
}

} // namespace
} // namespace tillside
