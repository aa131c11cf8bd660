/*
 * Turns the engine's pause signal into a leave and a return. Leaving notes the game's time and the
 * device's monotonic seconds; returning moves the game's clock on by the device time that has
 * passed, then refreshes the offers and credits a running level. Signals that come while the game
 * is loading are ignored.
 */
#pragma once

#include "engine/base/date_time.h"
#include "engine/container/inject.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <optional>

namespace tillside {

class BaseLevelInstaller;
class ChainOffersSystem;
class Engine;
class GameBalanceConfigs;
class GameSystem;
class CharacterCardsOffersSystem;
class ICalculationOffline;
class IClock;
class ILevelOfflineSystem;
class MainTimeSystem;
class PushNotificationSystem;
class TemporaryOffersSystem;
class WindowsSystem;

// Beside a level's installer: pauses the game while its window is minimised, and credits the time away on the return.
class GamePauseSystem final : public Component {
public:
    GamePauseSystem();

private:
    // With DeviceSeconds at 100 on leaving and the device at 160 on return, the game's clock
    // catches up to GameTime plus 60 seconds.
    struct Departure {
        DateTime GameTime;
        double DeviceSeconds = 0;
    };

    void OnInjected() override;
    void OnApplicationPause(bool pause);
    void Leave();
    void Return(const Departure& departure);
    void Credit(float seconds);

    Inject<Engine> _engine{this};
    Inject<IClock> _deviceClock{this};
    Inject<MainTimeSystem> _mainTime{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<WindowsSystem> _windows{this};
    Inject<TemporaryOffersSystem> _temporaryOffers{this};
    InjectOptional<CharacterCardsOffersSystem> _cardOffers{this};
    InjectOptional<ChainOffersSystem> _chainOffers{this};
    InjectOptional<ICalculationOffline> _calculationOfflineSystem{this};
    InjectOptional<ILevelOfflineSystem> _levelOfflineSystem{this};
    InjectOptional<PushNotificationSystem> _pushNotificationSystem{this};

    Ref<BaseLevelInstaller> _level{this, "."};
    // Emptied as it is used, so one leave is credited at most once.
    std::optional<Departure> _departure;
};

} // namespace tillside
