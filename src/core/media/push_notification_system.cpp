/*
 * Renews or cancels the offline reminders when the game goes to the background.
 * UpdateNotifications takes them in a fixed order, with delays in seconds from GetTime, and Renew
 * decides by each one's status whether to schedule it. Sending and updating both build their
 * content in CreateNotification. FreeBoxId has a delay in GetTime but no place in that round.
 */
#include "core/media/push_notification_system.h"

#include "core/ports/offer_timers.h"
#include "core/settings/game_settings.h"
#include "core/settings/project_settings.h"
#include "core/state/game_param_factory.h"
#include "core/text/pretty_print.h"
#include "engine/base/numbers.h"
#include "engine/platform/clock.h"
#include "engine/platform/notifications.h"

#include <fmt/core.h>

namespace tillside {

namespace {

constexpr const char* ChannelId = "tillside";
constexpr int SecondsPerDay = 24 * 60 * 60;
// A reminder that would come this soon is a nuisance.
constexpr int TooSoonSeconds = 60;
constexpr int FreeBoxOfferId = 1;

} // namespace

PushNotificationSystem::PushNotificationSystem() = default;

void PushNotificationSystem::OnInjected() {
    // Registered as soon as the dependencies are there, because each reminder is scheduled under
    // this ChannelId.
    _notifications->RegisterChannel({ChannelId, "Tillside", "Generic notifications", NotificationImportance::High});
}

void PushNotificationSystem::UpdateNotifications(bool active) {
    // With the project's PushNotifications off, nothing is cancelled either, whatever the player
    // has chosen.
    if (!active || !_settings->PushNotifications)
        return;
    // A delay of 60 seconds or less ends the whole round, not just one reminder. The first two
    // delays are fixed and far longer, so only OfflineId can cause that, and it has to stay last.
    for (const int identifier : {OfflineTime24Id, OfflineTime72Id, OfflineId}) {
        if (_playerSettings->IsDisablePushNotifications)
            _notifications->Cancel(identifier);
        else if (const int delay = GetTime(identifier); delay > TooSoonSeconds)
            Renew(identifier, delay);
        else
            return;
    }
}

int PushNotificationSystem::GetTime(int identifier) const {
    switch (identifier) {
    case OfflineTime24Id: return SecondsPerDay;
    case OfflineTime72Id: return 3 * SecondsPerDay;
    // The param is taken as seconds: 7200 sets the reminder two hours after leaving.
    case OfflineId: return ToInt(_params->GetParamValue(GameParamOwnerType::GameSystem, GameParamType::MaxOfflineTime));
    // The offer timers are optional; without them the delay is 0.
    case FreeBoxId: return _offers ? ToInt(_offers->GetOfferTime(FreeBoxOfferId)) : 0;
    default: return -1;
    }
}

void PushNotificationSystem::Renew(int identifier, int delay) {
    switch (_notifications->GetStatus(identifier)) {
    case NotificationStatus::Unknown:
    // A reminder still waiting is sent again, so that its delay counts from this departure and not
    // an earlier one.
    case NotificationStatus::Scheduled: SendNotification(identifier, delay); break;
    // One that has just been shown sits out this absence.
    case NotificationStatus::Delivered: _notifications->Cancel(identifier); break;
    case NotificationStatus::Unavailable: break;
    }
}

void PushNotificationSystem::SendNotification(int identifier, int delay) {
    _notifications->Schedule(identifier, ChannelId, CreateNotification(identifier, delay));
}

void PushNotificationSystem::UpdateScheduledNotification(int identifier, int delay) {
    _notifications->Update(identifier, ChannelId, CreateNotification(identifier, delay));
}

// The fire time is a fixed UTC moment, now plus `delay`, so a notification has to be built at the
// time it is handed over.
Notification PushNotificationSystem::CreateNotification(int identifier, int delay) const {
    return {.Title = PrettyPrint::ToLocalized(fmt::format("{}_PUSH_TITLE", identifier)),
            .Text = PrettyPrint::ToLocalized(fmt::format("{}_PUSH_TEXT", identifier)),
            .SmallIcon = "small_icon",
            .LargeIcon = "large_icon",
            .FireTime = _deviceClock->UtcNow() + TimeSpan::FromSeconds(delay)};
}

} // namespace tillside
