#pragma once

#include "engine/base/event.h"

namespace tillside {

// The player's own choices.
class GameSettings final : public Object {
public:
    Event<> SoundChangedEvent;
    Event<> NotificationsEvent;

    // Assigning to one of these tells nobody, which is how they are restored from a save.
    bool IsMuteMusic = false;
    bool IsMuteSound = false;
    bool IsDisablePushNotifications = false;
    bool IsDisableVibration = false;
    bool IsCloudSaveSyncActivated = false;

    // These raise their event, also when nothing changes.
    void SetMuteMusic(bool mute);
    void SetMuteSound(bool mute);
    void SetDisablePushNotification(bool disable);

    // Nobody needs to hear of this one.
    void SetCloudSaveActivity(bool isActive) { IsCloudSaveSyncActivated = isActive; }

    // Takes over music, sound and notifications, silently.
    void CopyFrom(const GameSettings& source);
};

} // namespace tillside
