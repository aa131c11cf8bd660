#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/state/game_progress.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/level_rooms.h"
#include "economy/prestige/game_reset_system.h"
#include "economy/rewards/rank_system.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "engine/storage/files.h"
#include "progression/tasks/game_task_system.h"
#include "support/follow_tutorial.h"
#include "support/play.h"
#include "support/simple_player.h"

#include <fmt/format.h>

#include <map>
#include <string>

namespace tillside {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsSupersetOf;
using testing::Le;
using testing::SizeIs;

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;

auto IsBetween(double least, double most) {
    return AllOf(Ge(least), Le(most));
}

class PlayThrough : public Play {
protected:
    // The diary is what the balance is tuned by, and what explains a failure.
    void TearDown() override {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        WriteFileAtomically(BesideTestProgram(name + ".tsv"), player.PrintDiary());
    }

    int Location() { return game.Get<LevelSystem>().GetLevelId(); }
    double Balance(GameParamType currency) { return game.Get<ICurrencySystem>().GetCurrencyValue(currency); }

    // All that only the player's own deeds change.
    std::string DescribeProgress() {
        return fmt::format("location {}, {} levels, {} upgrades left, {} tasks, rank {}, {} gems, {} tokens",
                           Location(), game.Get<IItemsFactory>().GetItemsLevelSum(),
                           game.Get<IProfitUpgradesSystem>().GetUpgrades().size(),
                           game.Get<GameTaskSystem>().GetProgress().GetCurrentValue(), game.Get<RankSystem>().GetRank(),
                           Balance(GameParamType::Hard), Balance(GameParamType::Tokens));
    }

    // Quits, stays away and starts again. A tutorial that is quit starts over, so it is finished first.
    void TakeABreak(TimeSpan away = {}) {
        player.PlayUntil([&] { return !IsTutorialRunning(game); });
        // For the server's answers.
        game.RunFor(1);
        const std::string before = DescribeProgress();
        game.Close();
        world.Clock.Advance(away);
        game.Start(launch);
        game.RunFor(1);
        EXPECT_EQ(DescribeProgress(), before);
    }

    // Plays the location to its end, with a restart at each of these minutes. Gives the time that it took.
    double PlayLocation(std::initializer_list<double> restartMinutes) {
        const double start = player.GetSeconds();
        const auto hasLeft = [&, location = Location()] { return Location() != location; };
        for (const double minutes : restartMinutes) {
            player.PlayUntil([&] { return hasLeft() || player.GetSeconds() - start >= minutes * Minute; });
            TakeABreak();
        }
        player.PlayUntil(hasLeft);
        return player.GetSeconds() - start;
    }

    double PlayUntilFirstCoin() {
        const auto isBuilt = [&] { return game.Get<IItemsFactory>().GetItemsLevelSum() > 0; };
        player.PlayUntil(isBuilt);
        player.PlayUntil([&, left = Balance(GameParamType::Soft)] { return Balance(GameParamType::Soft) > left; });
        return player.GetSeconds();
    }

    // Between two things that were bought or claimed, from the first of them on. Tips and crates don't count.
    double LongestWaitBefore(double seconds) const {
        double longest = 0;
        std::optional<double> last;
        for (const SimplePlayer::Entry& entry : player.GetDiary()) {
            if (entry.Kind == Deed::Tip || entry.Kind == Deed::Unpack || last >= seconds)
                continue;
            longest = std::max(longest, entry.Seconds - last.value_or(entry.Seconds));
            last = entry.Seconds;
        }
        return longest;
    }

    // When each room of the location was last built or raised, by the given time.
    std::map<std::string, double> LastRaises(int location, double until) const {
        std::map<std::string, double> last;
        for (const SimplePlayer::Entry& entry : player.GetDiary()) {
            const bool isRaise = entry.Kind == Deed::Build || entry.Kind == Deed::LevelUp;
            if (isRaise && entry.Location == location && entry.Seconds <= until)
                last[entry.What.substr(0, entry.What.find(" to "))] = entry.Seconds;
        }
        return last;
    }

    Launch launch;
    SimplePlayer player{game, world.Clock};
};

// Hours of play, which only the release build runs.
using WholeGame = PlayThrough;

TEST_F(WholeGame, FromTheFirstLaunchToTheResetAndOn) {
    game.Start(launch);
    const double firstCoin = PlayUntilFirstCoin();
    const double kiosk = firstCoin + PlayLocation({2});
    const double bakery = PlayLocation({3, 12});
    const double bakeryLeft = player.GetSeconds();
    const double noodleBar = PlayLocation({0, 30});
    const double pierCafe = PlayLocation({20, 55});
    const double reset = player.GetSeconds();
    const double longestWait = LongestWaitBefore(30 * Minute);
    fmt::print(
        "First coin {:.0f} s; locations {:.1f}, {:.1f}, {:.1f} and {:.1f} min; reset at {:.0f} min; longest wait "
        "{:.0f} s in the first half hour, {:.0f} s in all\n",
        firstCoin, kiosk / Minute, bakery / Minute, noodleBar / Minute, pierCafe / Minute, reset / Minute, longestWait,
        LongestWaitBefore(reset));
    for (const auto& [location, earned] : player.GetEarnings())
        fmt::print("Location {}: {:.3g} coins, {:.0f}% of them tips\n", location, earned.Coins,
                   100 * earned.Tips / earned.Coins);

    EXPECT_LE(firstCoin, Minute);
    EXPECT_THAT(kiosk, IsBetween(4 * Minute, 6 * Minute));
    EXPECT_THAT(reset, IsBetween(2 * Hour, 3 * Hour));
    EXPECT_LE(longestWait, Minute);
    // Every room of the bakery is still worth a level in the last minutes before the move.
    const std::map<std::string, double> bakeryRaises = LastRaises(2, bakeryLeft);
    EXPECT_THAT(bakeryRaises, SizeIs(3));
    for (const auto& [room, seconds] : bakeryRaises)
        EXPECT_LE(bakeryLeft - seconds, 3 * Minute) << room;
    EXPECT_THAT(player.GetTutorialsSeen(), IsSupersetOf({100, 110, 120, 130, 200, 210, 220, 230, 310}));
    for (const Deed often : {Deed::Tip, Deed::Box, Deed::Perk, Deed::Recipe, Deed::Equip})
        EXPECT_GE(player.Count(often), 5) << "deed " << static_cast<int>(often);

    // The second season begins at the noodle bar, with a reward, and is played with what the first one left.
    EXPECT_EQ(Location(), 3);
    player.PlayFor(5 * Minute);
    EXPECT_EQ(game.Get<GameResetSystem>().GetCompletedLevel(), 1);
    EXPECT_EQ(Balance(GameParamType::Prestige), game.Get<GameBalanceConfigs>().DefaultBalance().GameResetPrestige);
    TakeABreak(TimeSpan::FromHours(8));
    EXPECT_LT(5 * Minute + PlayLocation({}), noodleBar);
    EXPECT_EQ(Location(), 4);
}

TEST_F(PlayThrough, OfflineIntoTheBakery) {
    launch.Server = false;
    game.Start(launch);
    PlayLocation({2});
    player.PlayUntil([&] { return game.Get<GameFlags>().Has(GameFlag::InventoryTutorialFinished); });
    TakeABreak(TimeSpan::FromMinutes(10));
    const int levels = game.Get<IItemsFactory>().GetItemsLevelSum();
    player.PlayFor(Minute);

    EXPECT_EQ(Location(), 2);
    EXPECT_GT(game.Get<IItemsFactory>().GetItemsLevelSum(), levels);
    EXPECT_THAT(player.GetTutorialsSeen(), IsSupersetOf({100, 110, 120, 130, 200, 220}));
}

} // namespace
} // namespace tillside
