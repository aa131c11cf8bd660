#pragma once

#include "engine/container/inject.h"

namespace tillside {

class GameParamFactory;
class GameSettings;
class IClock;
class INotifications;
class IOfferTimers;
struct Notification;
struct ProjectSettings;

// Sets the reminders that call the player back while the game is in the background.
class PushNotificationSystem final : public Object {
public:
    // The reminders. Their texts are "<id>_PUSH_TITLE" and "<id>_PUSH_TEXT".
    static constexpr int OfflineTime24Id = 10010;
    static constexpr int OfflineTime72Id = 10020;
    static constexpr int OfflineId = 10040;
    static constexpr int FreeBoxId = 10050;

    PushNotificationSystem();

    // `active` is true on leaving for the background, which sets the reminders afresh. Coming back changes nothing.
    void UpdateNotifications(bool active);
    // The seconds from leaving until a reminder shows; -1 for an unknown one.
    int GetTime(int identifier) const;

    // One reminder, `delay` seconds from now. Sending replaces it; updating moves only one that is still waiting.
    void SendNotification(int identifier, int delay);
    void UpdateScheduledNotification(int identifier, int delay);

private:
    void OnInjected() override;
    void Renew(int identifier, int delay);
    Notification CreateNotification(int identifier, int delay) const;

    Inject<ProjectSettings> _settings{this};
    Inject<GameSettings> _playerSettings{this};
    Inject<GameParamFactory> _params{this};
    InjectOptional<IOfferTimers> _offers{this};
    Inject<INotifications> _notifications{this};
    Inject<IClock> _deviceClock{this};
};

} // namespace tillside
