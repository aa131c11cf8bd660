/*
 * Checks which reminders wait on the device after the player leaves. Leave sets the offline limit,
 * updates the notifications and turns the recorded fire times into seconds from the virtual clock,
 * which moves when a test advances it.
 */
#include "core_fixture.h"

#include "core/media/push_notification_system.h"
#include "core/settings/game_settings.h"
#include "engine/platform/clock.h"
#include "engine/platform/notifications.h"

namespace tillside {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Reminders : CoreTest {
    Reminders() {
        project.Build();
        settings.PushNotifications = true;
    }

    // The seconds until each reminder that waits after the player has left.
    std::vector<double> Leave(double maxOfflineTime) {
        // Has to come before the update, which reads the limit to place the third reminder.
        params.CreateParam(GameParamOwnerType::GameSystem, GameParamType::MaxOfflineTime).SetValue(maxOfflineTime);
        reminders.UpdateNotifications(true);
        std::vector<double> delays;
        for (const auto& [id, entry] : device.GetEntries())
            delays.push_back((entry.Content.FireTime - clock.UtcNow()).TotalSeconds());
        return delays;
    }

    GameSettings& player = project.Bind<GameSettings>();
    VirtualClock& clock = project.Bind<VirtualClock>();
    RecordingNotifications& device = project.Bind<RecordingNotifications>(clock);
    PushNotificationSystem& reminders = project.Bind<PushNotificationSystem>();
};

TEST_F(Reminders, CountFromTheLatestLeaveAndSkipOneAfterBeingShown) {
    // A limit of 60 seconds adds no reminder, which leaves those after one day and three days.
    EXPECT_THAT(Leave(60), ElementsAre(86400, 259200));
    clock.Advance(TimeSpan::FromHours(1));
    // An hour later the delays are again counted from now, and 7200.9 loses its fraction.
    EXPECT_THAT(Leave(7200.9), ElementsAre(86400, 259200, 7200));
    // Three hours outlast the 7200 seconds, so that reminder counts as shown: the next leave omits
    // it and the one after sets it again.
    clock.Advance(TimeSpan::FromHours(3));
    EXPECT_THAT(Leave(7200), ElementsAre(86400, 259200));
    EXPECT_THAT(Leave(7200), ElementsAre(86400, 259200, 7200));
}

TEST_F(Reminders, EitherSwitchSilencesThem) {
    settings.PushNotifications = false;
    EXPECT_THAT(Leave(7200), IsEmpty());

    settings.PushNotifications = true;
    Leave(7200);
    player.SetDisablePushNotification(true);
    EXPECT_THAT(Leave(7200), IsEmpty()) << "those set earlier are taken back too";
}

} // namespace

} // namespace tillside
