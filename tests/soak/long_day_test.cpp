#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "soak.h"
#include "support/busiest_level.h"
#include "support/play.h"
#include "support/simple_player.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>
#include <malloc.h>

namespace tillside {
namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
// A leak of a hundred bytes a save, or of one small object for each visitor, passes this within the day; the heap of
// a healthy game swings by less, with the people who happen to be about.
constexpr double MostGrowthMegabytes = 2;

double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

// A day on the busiest location, with the HUD, its windows, saves, uploads and breaks. Meant for the release build:
// the sanitizers keep memory of their own.
class LongDay : public Play {};

TEST_F(LongDay, EndsWithTheHeapOfItsFirstHour) {
    const auto hours = static_cast<int>(SoakSetting("HOURS", 24));
    ASSERT_GE(hours, 2);
    game.Start(PastTutorial());
    game.GoToLevel(BusiestLevelId(game.Get<Container>()));
    BuildEverything(game.Get<Container>());
    SimplePlayer player(game, world.Clock);

    double firstHour = 0;
    for (int hour = 1; hour <= hours; ++hour) {
        for (double minute = 0; minute < Hour; minute += 5 * Minute) {
            game.RunFor(5 * Minute);
            game.Get<WindowsSystem>().CloseAllWindows();
            game.RunFor(1);
            game.Tap("MainWindow/Settings");
            game.RunFor(1);
            player.CloseWindow();
        }
        game.StayAway(TimeSpan::FromSeconds(10 * Minute));
        game.RunFor(5);
        game.Get<WindowsSystem>().CloseAllWindows();
        world.Server.ClearRequests();
        game.RunFor(5);

        const double heap = HeapMegabytes();
        fmt::print("hour {}: {:.2f} MB of heap in use\n", hour, heap);
        std::fflush(stdout);
        if (hour == 1)
            firstHour = heap;
    }
    EXPECT_LT(HeapMegabytes() - firstHour, MostGrowthMegabytes);
}

} // namespace
} // namespace tillside
