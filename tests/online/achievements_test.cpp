/*
 * Feeds game events to an achievements system that has a single configured achievement, and checks
 * which of them advance it and how often its unlock is announced. The systems are bound in one
 * container and built, and the game logic is started before the achievement is looked up.
 */
#include "core/bus/event_args.h"
#include "engine/base/app_state.h"
#include "engine/container/container.h"
#include "online/desktop_store/steam_achievements_system.h"
#include "online/desktop_store/steam_auth_system.h"

#include <gtest/gtest.h>

namespace tillside {
namespace {

struct OneAchievement final : IAchievementsSystemBalanceProvider {
    std::vector<AchievementConfig> Rows{{.Id = 1,
                                         .StringId = "seller",
                                         .StatId = "sold",
                                         .Type = GameEvents::SellItem,
                                         .TargetValue = 4,
                                         .Param1 = 7,
                                         .Name = {},
                                         .Description = {}}};

    const std::vector<AchievementConfig>& GetAchievements() const override { return Rows; }
};

TEST(Achievements, CountOnlyTheirOwnEventsAndUnlockOnce) {
    const AppStates states;
    Container scope;
    scope.Bind<SteamAuthSystem>().SetInitialized(true);
    scope.Bind<OneAchievement>();
    auto& system = scope.Bind<SteamAchievementsSystem>();
    scope.Build();
    system.InitGameLogic();
    Achievement& seller = *system.GetAchievement("seller");
    int unlocks = 0;
    seller.OnUnlocked.Add(&system, [&] { ++unlocks; });

    // Comes before the stats result, so its 9 must not count: with a target of 4 it would already
    // unlock the achievement.
    system.UpdateProgress(GameEvents::SellItem, EventArgs::Of(7, 9));
    system.SetCurrentStatsResult(true);
    system.UpdateProgress(GameEvents::SellItem, EventArgs::Of(8, 9));
    system.UpdateProgress(GameEvents::BuyUpgrade, EventArgs::Of(7));
    // With no second argument a sale counts as one, giving 1 / 4 = 0.25.
    system.UpdateProgress(GameEvents::SellItem, EventArgs::Of(7));
    EXPECT_EQ(seller.Progress(), 0.25f);

    // The first sale reaches 1 + 3 = 4, exactly the target; the second must not announce the
    // unlock again.
    for (int sale = 0; sale < 2; ++sale)
        system.UpdateProgress(GameEvents::SellItem, EventArgs::Of(7, 3));
    EXPECT_TRUE(seller.IsUnlocked());
    EXPECT_EQ(unlocks, 1);
}

} // namespace
} // namespace tillside
