/*
 * Stores a choice first and raises its event second, because the events carry no value and
 * listeners read the new one from the fields. Music and sound share one event.
 */
#include "core/settings/game_settings.h"

namespace tillside {

void GameSettings::SetMuteMusic(bool mute) {
    IsMuteMusic = mute;
    SoundChangedEvent();
}

void GameSettings::SetMuteSound(bool mute) {
    IsMuteSound = mute;
    SoundChangedEvent();
}

void GameSettings::SetDisablePushNotification(bool disable) {
    IsDisablePushNotifications = disable;
    NotificationsEvent();
}

void GameSettings::CopyFrom(const GameSettings& source) {
    // The vibration and cloud save choices are not copied and keep their present values.
    IsMuteMusic = source.IsMuteMusic;
    IsMuteSound = source.IsMuteSound;
    IsDisablePushNotifications = source.IsDisablePushNotifications;
}

} // namespace tillside
