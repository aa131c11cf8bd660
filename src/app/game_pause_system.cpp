#include "app/game_pause_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/media/push_notification_system.h"
#include "core/state/game_system.h"
#include "economy/income/calculation_offline_system.h"
#include "economy/income/level_offline_system.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "online/time/main_time_system.h"
#include "store/level/base_level_installer.h"
#include "store/offers/chain_offers_system.h"
#include "store/offers/temporary_offers_system.h"
#include "store/purchases/character_cards_offers_system.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class ReturnToGameWindow;

REGISTER_COMPONENT(GamePauseSystem);

GamePauseSystem::GamePauseSystem() = default;

void GamePauseSystem::OnInjected() {
    _engine->OnPause.Add(this, &GamePauseSystem::OnApplicationPause);
}

void GamePauseSystem::OnApplicationPause(bool pause) {
    if (_gameSystem->GameIsLoading())
        return;
    if (_pushNotificationSystem)
        _pushNotificationSystem->UpdateNotifications(pause);
    if (pause)
        Leave();
    else if (const std::optional<Departure> departure = std::exchange(_departure, std::nullopt))
        Return(*departure);
}

void GamePauseSystem::Leave() {
    _gameSystem->PauseForBackground();
    _departure = {MainTimeSystem::TimeNow(), _deviceClock->MonotonicSeconds()};
}

void GamePauseSystem::Return(const Departure& departure) {
    // The game's clock runs on frame time, so it stood still. The device's date is not asked: the player can set it.
    const TimeSpan away = TimeSpan::FromSeconds(_deviceClock->MonotonicSeconds() - departure.DeviceSeconds);
    _mainTime->CatchUpTo(departure.GameTime + away);
    // The dated offers count down by frames, which stood still too.
    _temporaryOffers->RecalculateProgressTime();
    if (_cardOffers)
        _cardOffers->RecalculateTimers();
    if (_chainOffers)
        _chainOffers->RecalculateProgressTime();

    // A level that is yet to be set up measures the time since its save by itself.
    if (_level->IsRunning())
        Credit(static_cast<float>((MainTimeSystem::TimeNow() - departure.GameTime).TotalSeconds()));
    _gameSystem->ResumeFromBackground();
}

void GamePauseSystem::Credit(float seconds) {
    if (seconds > 0 && _calculationOfflineSystem)
        _calculationOfflineSystem->Calculate(seconds);
    if (_levelOfflineSystem)
        _levelOfflineSystem->SetOfflineTime(seconds);
    if (seconds > static_cast<float>(_balance->MainGame().ReturnWindowShowOfflineTime))
        _windows->OpenWindow<ReturnToGameWindow>();
}

} // namespace tillside
