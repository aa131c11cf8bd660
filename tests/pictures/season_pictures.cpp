/*
 * Photographs the battle pass, before and after its golden flag is set, and the daily rewards.
 * Progress is made through the systems before a window opens, so the window is drawn with it.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/game_flags.h"
#include "core/state/game_progress.h"
#include "pictures/pictures.h"
#include "progression/battle_pass/battle_pass_system.h"
#include "progression/daily_rewards/daily_rewards_system.h"
#include "support/meet_newcomers.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class BattlePassWindow;
class DailyRewardsWindow;

namespace {

TEST_F(Pictures, BattlePass) {
    Start();
    // The level at which the pass opens is read from the balance, so the test follows a change
    // there.
    game.GoToLevel(game.Get<GameBalanceConfigs>().MainGame().BattlePassOpenedLevel);
    MeetNewcomers(game);
    auto& season = game.Get<BattlePassSystem>();
    // Two and a half steps: with a step of 100 that is 250 points, two steps complete and the
    // third half full.
    season.GetPoints().Change(2.5 * season.GetPointsStep());
    season.GetPoints().Change(0);
    season.ClaimReward(1, false);
    game.RunFor(1);
    game.Screenshot("MainWindowBattlePass");
    game.Get<WindowsSystem>().OpenWindow<BattlePassWindow>();
    game.WaitFor("BattlePassWindow/List");
    game.RunFor(1);
    game.Screenshot("BattlePassWindow");

    game.Get<GameFlags>().Set(GameFlag::BattlePass, FlagScope::Global);
    // The window is closed and opened afresh, so it is drawn with the flag set.
    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(1);
    game.Get<WindowsSystem>().OpenWindow<BattlePassWindow>();
    game.WaitFor("BattlePassWindow/List");
    game.RunFor(1);
    game.Screenshot("BattlePassWindowGolden");
}

TEST_F(Pictures, DailyRewards) {
    Start();
    game.GoToLevel(2);
    // Day 1 is claimed first, so the window shows a claimed day beside those to come.
    game.Get<DailyRewardsSystem>().ClaimRewards(1);
    game.RunFor(1);
    game.Get<WindowsSystem>().OpenWindow<DailyRewardsWindow>();
    game.WaitFor("DailyRewardsWindow/Days");
    game.RunFor(1);
    game.Screenshot("DailyRewardsWindow");
}

} // namespace
} // namespace tillside
