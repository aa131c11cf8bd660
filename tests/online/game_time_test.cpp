/*
 * Checks that game time follows the server's clock, and that game days and time away are counted
 * from it. JumpTo moves the shared test clock and syncs straight away, so the game takes up the
 * new time.
 */
#include "online/analytics/play_time_system.h"
#include "online/time/main_time_system.h"
#include "online_play.h"

namespace tillside {
namespace {

class GameTime : public OnlinePlay {
protected:
    MainTimeSystem& Clock() const { return game.Get<MainTimeSystem>(); }
    double SecondsAheadOfDevice() const { return (MainTimeSystem::TimeNow() - world.Clock.UtcNow()).TotalSeconds(); }

    void JumpTo(std::string_view time) {
        world.Clock.SetUtcNow(DateTime::ParseIso8601(time).value());
        Clock().SyncServerTime();
    }
};

TEST_F(GameTime, FollowsTheServerAndKeepsGoingWhenItFails) {
    world.Server.MoveClock(TimeSpan::FromHours(1));
    game.Begin(PastTutorial());
    // No server time has arrived yet, so the device's clock is used.
    EXPECT_NEAR(SecondsAheadOfDevice(), 0, 1);
    game.RunUntilPlaying();
    EXPECT_NEAR(SecondsAheadOfDevice(), 3600, 2);

    errors.Expect("OnServerTimeResult error");
    world.Server.Fail("GET /api/utils/serverTime", Fault::Garbage());
    game.RunFor(60);
    // A garbled reply keeps the known lead of 3600 seconds instead of falling back to 0.
    EXPECT_NEAR(SecondsAheadOfDevice(), 3600, 2);
    EXPECT_EQ(PlayTimeSystem::GetTotalSeconds(game.Get<GameParamFactory>()), 60);
}

TEST_F(GameTime, DaysTurnAtSixInTheEveningWhetherOrNotTheGameRuns) {
    // The first run is at noon on the 3rd.
    game.Start(Offline());
    EXPECT_EQ(Clock().GetCurrentDay(), 1);
    int announcements = 0;
    Clock().NewDayCome.Add(&Clock(), [&] { ++announcements; });

    // At 18:00:01 the next reset is 86,400 - 1 seconds away. From the 3rd to the 6th, three more
    // evenings pass after day 2 began, hence day 5.
    const struct {
        const char* Time;
        int SecondsToReset, DayAMinuteLater;
    } cases[] = {{"2025-03-03T17:58:00Z", 120, 1}, {"2025-03-03T18:00:00Z", 0, 2}, {"2025-03-06T18:00:01Z", 86'399, 5}};
    for (const auto& [time, secondsToReset, day] : cases) {
        JumpTo(time);
        EXPECT_EQ(Clock().GetSecondsToNextReset(), secondsToReset) << time;
        game.RunFor(61);
        EXPECT_EQ(Clock().GetCurrentDay(), day) << time;
    }
    // Going from day 2 to 5 is announced once, not three times.
    EXPECT_EQ(announcements, 2);

    game.Close();
    // About 18:01 on the 6th becomes 17:01 on the 8th, which passes one reset, not two.
    world.Clock.Advance(TimeSpan::FromHours(47));
    game.Start(Offline());
    EXPECT_EQ(Clock().GetCurrentDay(), 6);
    EXPECT_NEAR(static_cast<double>(Clock().OfflineTime()), 47 * 3600, 5);
}

} // namespace
} // namespace tillside
