#pragma once

#include "engine/base/date_time.h"
#include "engine/base/object.h"

#include <map>
#include <string>

namespace tillside {

class IClock;

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    DateTime FireTime;
};

// The device's service for reminders that show while the game is away.
class INotifications : public virtual Object {
public:
    // Registering a channel again updates it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    // Schedule replaces any notification with that id; Update changes only one that is still waiting.
    virtual void Schedule(int id, const std::string& channelId, const Notification& notification) = 0;
    virtual void Update(int id, const std::string& channelId, const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual NotificationStatus GetStatus(int id) const = 0;
};

// Keeps what is scheduled and shows nothing. A notification counts as delivered once its time has come.
class RecordingNotifications final : public INotifications {
public:
    struct Entry {
        std::string ChannelId;
        Notification Content;
    };

    explicit RecordingNotifications(const IClock& clock) : _clock(clock) {}

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(int id, const std::string& channelId, const Notification& notification) override;
    void Update(int id, const std::string& channelId, const Notification& notification) override;
    void Cancel(int id) override;
    NotificationStatus GetStatus(int id) const override;

    // What has been recorded, by id.
    const std::map<std::string, NotificationChannel>& GetChannels() const { return _channels; }
    const std::map<int, Entry>& GetEntries() const { return _entries; }

private:
    const IClock& _clock;
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, Entry> _entries;
};

} // namespace tillside
