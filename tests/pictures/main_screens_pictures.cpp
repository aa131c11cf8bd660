/*
 * Photographs the main screen's HUD in its various states and the windows reached from it:
 * settings, languages, cheats, ranks, locations and the reset. Most tests launch past the
 * tutorial, grant what the screen needs through the game's systems, then tap their way to a
 * window. Give and Shoot shorten the two commonest steps.
 */
#include "core/state/game_flags.h"
#include "economy/currency/currency_system.h"
#include "economy/prestige/game_reset_system.h"
#include "pictures/pictures.h"
#include "screens/tooltips/tips_window.h"
#include "support/crowded_hud.h"
#include "support/meet_newcomers.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class GameResetWindow;
class RateGameWindow;

namespace {

void Give(GameDriver& game, GameParamType currency, double amount) {
    game.Get<ICurrencySystem>().AddCurrency(currency, amount, GetRewardPlace::None);
}

// One string is both the window to wait for and the picture's name, so tests that want another
// name for the picture spell out the two calls.
void Shoot(GameDriver& game, std::string_view window) {
    game.WaitFor(window);
    game.Screenshot(window);
}

TEST_F(Pictures, Hud) {
    Start();
    Give(game, GameParamType::Soft, 48'600);
    Give(game, GameParamType::Tokens, 120);
    game.Get<GameFlags>().Set(GameFlag::TargetingOrderUnlocked);
    game.RunFor(2);
    game.Screenshot("MainWindow");

    auto& windows = game.Get<WindowsSystem>();
    // The tips borrow their words from labels already on the HUD, so they come out in whichever
    // language the pictures are taken in.
    windows.GetWindow<TipsWindow>()->ShowTextInWorldSpace(game.TextOf("MainWindow/Location"),
                                                          game.Find("MainWindow/Upgrades"));
    windows.GetWindow<ItemTipsWindow>()->ShowTip(Sprite::Find("lemonade"), game.TextOf("MainWindow/Recipes"),
                                                 game.TextOf("MainWindow/Location"), game.Find("MainWindow/Recipes"),
                                                 {.Position = TipsPosition::Down});
    game.RunFor(0.5f);
    game.Screenshot("TipsWindow");
}

TEST_F(Pictures, HudCrowded) {
    // Runs before Start, so the offers are in the world by the time the game launches.
    OfferEverythingAtOnce(world);
    Start();
    for (const int level : {1, 2, 4}) {
        // Start has already opened level 1, so the journey and the newcomers concern just levels 2
        // and 4.
        if (level > 1) {
            game.GoToLevel(level);
            MeetNewcomers(game);
        }
        ShowEveryHudButton(game);
        game.Screenshot("MainWindowCrowded" + std::to_string(level));
    }
}

TEST_F(Pictures, HudLocked) {
    // Replaces the default launch past the tutorial, so the button is tapped while it is still
    // locked.
    Start({.Tutorial = false});
    game.Tap("MainWindow/Outfit");
    game.RunFor(0.5f);
    game.Screenshot("MainWindowLocked");
}

TEST_F(Pictures, HudSettings) {
    Launch launch = PastTutorial();
    // The setting has to be in the launch before Start; it is what the Cheats button further down
    // relies on.
    launch.Settings = R"("Cheats": true)";
    Start(launch);
    game.Tap("MainWindow/Settings");
    game.WaitFor("GameSettingsWindow");
    // Tapped before the picture, so the window shows one switch changed from its starting state.
    game.Tap("GameSettingsWindow/Sound");
    Shoot(game, "GameSettingsWindow");
    game.Tap("GameSettingsWindow/Language");
    Shoot(game, "LanguageWindow");
    game.Tap("LanguageWindow/Close");
    game.WaitUntilGone("LanguageWindow");
    // One tap isn't enough to open the cheats: the test taps three times before it waits for their
    // window.
    for (int tap = 0; tap < 3; ++tap)
        game.Tap("GameSettingsWindow/Cheats");
    Shoot(game, "CheatsWindow");

    game.Get<WindowsSystem>().CloseAllWindows();
    game.Get<WindowsSystem>().OpenWindow<RateGameWindow>();
    Shoot(game, "RateGameWindow");
}

TEST_F(Pictures, HudRewards) {
    Start();
    game.Get<ICurrencySystem>().AddHardCurrencyValue(50, GetRewardPlace::None);
    game.RunFor(1);
    // 4800 seconds is an hour and twenty minutes away, after which the game greets the player with
    // the return window.
    game.StayAway(TimeSpan::FromSeconds(4800));
    Shoot(game, "ReturnToGameWindow");
    game.Tap("ReturnToGameWindow/Continue");
    game.WaitUntilGone("ReturnToGameWindow");

    // The return window is gone by now, so the new rank that this experience brings has the screen
    // to itself.
    Give(game, GameParamType::Exp, 10);
    game.RunFor(0.5f);
    Shoot(game, "NewRankWindow");
}

TEST_F(Pictures, HudLocations) {
    Start();
    Give(game, GameParamType::Soft, 1e6);
    game.Tap("MainWindow/Map");
    Shoot(game, "ConfirmChangeLocationWindow");
    game.Tap("ConfirmChangeLocationWindow/Locations");
    game.RunFor(0.5f);
    Shoot(game, "LocationsWindow");
}

TEST_F(Pictures, HudHarbour) {
    Start();
    game.GoToLevel(3);
    MeetNewcomers(game);
    game.Tap("MainWindow/Map");
    game.WaitFor("ConfirmChangeLocationWindow");
    game.Screenshot("ConfirmChangeLocationWindowHarbour");
    game.Tap("ConfirmChangeLocationWindow/Locations");
    game.RunFor(1);
    game.Screenshot("LocationsWindowHarbour");
}

TEST_F(Pictures, HudPrestige) {
    Start();
    // Raised before the window opens, so the reset has a completed level to its credit.
    game.Get<GameResetSystem>().IncreaseCompletedLevel();
    game.Get<WindowsSystem>().OpenWindow<GameResetWindow>();
    Shoot(game, "GameResetWindow");
    game.Tap("GameResetWindow/Reset");
    // The reset sends the game through loading again, so play has to resume before the reward
    // window can be waited for.
    game.RunUntilPlaying();
    Shoot(game, "GameResetRewardWindow");
}

} // namespace

} // namespace tillside
