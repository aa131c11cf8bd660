/*
 * Keeps notifications in a map by id and works out their status from the clock at each query, so
 * nothing has to run when one falls due.
 */
#include "engine/platform/notifications.h"

#include "engine/platform/clock.h"

namespace tillside {

void RecordingNotifications::RegisterChannel(const NotificationChannel& channel) {
    _channels[channel.Id] = channel;
}

void RecordingNotifications::Schedule(int id, const std::string& channelId, const Notification& notification) {
    _entries[id] = {channelId, notification};
}

void RecordingNotifications::Update(int id, const std::string& channelId, const Notification& notification) {
    // An unknown id or one already due is left alone, so Update never adds an entry.
    if (GetStatus(id) == NotificationStatus::Scheduled)
        Schedule(id, channelId, notification);
}

void RecordingNotifications::Cancel(int id) {
    _entries.erase(id);
}

NotificationStatus RecordingNotifications::GetStatus(int id) const {
    const auto entry = _entries.find(id);
    if (entry == _entries.end())
        return NotificationStatus::Unknown;
    // One set for 12:00 is delivered at 12:00 exactly.
    const bool due = entry->second.Content.FireTime <= _clock.UtcNow();
    return due ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

} // namespace tillside
