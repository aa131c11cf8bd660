/*
 * Drives a whole running game through changes of level and spells in the background. The first
 * group checks what a change of level resets and that repeated changes keep no memory; the second
 * sends the game away while it plays, while it loads and just before it quits. Each test starts a
 * game through the fixture and reads the outcome from the game's own systems. Times are compared
 * with a tolerance of one second.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/loading/base_component.h"
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_system.h"
#include "economy/income/level_offline_system.h"
#include "engine/base/random_source.h"
#include "online/time/main_time_system.h"
#include "support/play.h"

#include <sanitizer/allocator_interface.h>

namespace tillside {
namespace {

using LevelChange = Play;

TEST_F(LevelChange, ResetsLevelValuesAndKeepsGlobalOnes) {
    constexpr auto Owner = GameParamOwnerType::X2Cash;
    game.Start(PastTutorial());
    auto& params = game.Get<GameParamFactory>();
    auto& flags = game.Get<GameFlags>();
    params.CreateParam(Owner, GameParamType::Counter, 3);
    params.CreateParam(Owner, GameParamType::Timer, 4, {.Global = true});
    flags.Set(GameFlag::RateGameShowed, FlagScope::Level);
    flags.Set(GameFlag::RateGameCompleted, FlagScope::Global);

    game.GoToLevel(2);
    // The level's parameter has to be gone altogether, not just back at 0.
    EXPECT_FALSE(params.GetParam(Owner, GameParamType::Counter));
    EXPECT_EQ(params.GetParamValue(Owner, GameParamType::Timer), 4);
    EXPECT_FALSE(flags.Has(GameFlag::RateGameShowed));
    EXPECT_TRUE(flags.Has(GameFlag::RateGameCompleted));
}

#if __has_feature(address_sanitizer)
TEST_F(LevelChange, TenOfThemLeakNothing) {
    game.Start(Offline());
    // With the same draws the same faces walk by on every trip, so the caches are full after the first ones.
    const auto bytesAfterRoundTrips = [this](int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            // Seeded anew for each trip, as one running source would draw different faces and let
            // the caches grow.
            RandomSource::Current() = RandomSource(1);
            game.GoToLevel(2);
            game.GoToLevel(1);
        }
        return __sanitizer_get_current_allocated_bytes();
    };
    // A saved number may gain a digit, but ten changes cannot each keep even a pointer.
    constexpr size_t Slack = 10 * sizeof(void*);
    // Two trips warm the caches up before the first reading. The five after it make ten changes,
    // so with 8-byte pointers the heap may grow by less than 80 bytes.
    const size_t before = bytesAfterRoundTrips(2);
    EXPECT_LT(bytesAfterRoundTrips(5), before + Slack);
}
#endif

using Minimising = Play;

TEST_F(Minimising, RecordsThreeRemindersAndCreditsTheTime) {
    game.Start(Offline());
    const DateTime left = MainTimeSystem::TimeNow();
    game.StayAway(TimeSpan::FromMinutes(10));
    EXPECT_EQ(game.Notifications.GetEntries().size(), 3U);
    EXPECT_NEAR((MainTimeSystem::TimeNow() - left).TotalSeconds(), 600, 1);
    EXPECT_NEAR(game.Get<ILevelOfflineSystem>().GetOfflineTime(), 600, 1);
    EXPECT_TRUE(game.IsPlaying());
}

TEST_F(Minimising, AtAnyMomentOfALocationChangeDoesNotStopIt) {
    game.Start(Offline());
    game.Get<LevelSystem>().SetLevel(2);
    game.Get<GameSystem>().PauseGame();
    game.Get<LoadingSystem>().LoadNextLevel();
    // Each pass goes away once more, so the absences fall on successive moments of the load. The
    // limit of 200 ends the loop even if the load never does.
    for (int frame = 0; frame < 200 && game.Get<LoadingSystem>().IsLoading(); ++frame)
        game.StayAway(TimeSpan::FromMinutes(10));
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_EQ(game.Get<LevelSystem>().GetSceneName(), "Level2");
}

TEST_F(Minimising, BehindTheLoadingScreenCountsOnceTheLevelIsSetUp) {
    game.Start(Offline());
    auto& loading = game.Get<LoadingSystem>();
    game.Get<GameSystem>().PauseGame();
    loading.LoadLevel();
    // An assertion, since an absence at another step would prove nothing about this one.
    ASSERT_TRUE(game.RunUntil(
        [&] { return loading.GetCurrentStep() && loading.GetCurrentStep()->GetName() == "EndLoadingComponent"; }));

    game.StayAway(TimeSpan::FromMinutes(10));
    game.RunUntilPlaying();
    EXPECT_NEAR(game.Get<ILevelOfflineSystem>().GetOfflineTime(), 600, 1);
}

TEST_F(Minimising, DoesNotKeepTheGameFromQuitting) {
    game.Start(PastTutorial());
    // Nothing brings the game back to the foreground before it is told to close.
    game.GetEngine().SetMinimised(true);
    game.Close();
    EXPECT_FALSE(game.IsRunning());
}

} // namespace
} // namespace tillside
