#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"

namespace tillside {

class IClock;
class ISavedTexts;
class Preferences;
class ServerApi;
struct ProjectSettings;

// The game's clock, which follows the server's and not the device's, and its count of days, which turn at 18:00 UTC.
class MainTimeSystem final : public IInitSceneObjects, public ILoadSystem {
public:
    // Once, however many days have passed.
    Event<> NewDayCome;
    // After every sync, also one that failed.
    Event<> OnServerTimeObtained;

    MainTimeSystem();

    // The clock. Until its first sync it goes by the device.
    static DateTime TimeNow();
    // Every frame, also while paused or loading.
    void Tick(float deltaTime);
    Task<> SyncServerTime();
    // For time that passed without frames. The clock never goes back by it.
    void CatchUpTo(DateTime time);
    // The seconds between the last save and its loading.
    int64_t OfflineTime() const { return _offlineTime; }

    // Days count from 1; 0 is before the first has been counted.
    int GetCurrentDay() const { return _currentDay; }
    int GetSecondsToNextReset() const;
    // A cheat: the next real day still comes when it would have.
    void SkipDay();

    void InitSceneObjects() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;

private:
    void OnInjected() override;

    void ReadServerTime(const std::string& reply);
    void RefreshTimeInfo();
    int CalculateCurrentDay() const;
    void BeginDay(int day);

    Inject<ProjectSettings> _settings{this};
    Inject<IClock> _deviceClock{this};
    Inject<Preferences> _preferences{this};
    Inject<ISavedTexts> _savedTexts{this};
    Inject<ServerApi> _api{this};

    // When the present day began.
    DateTime _lastLoginDate;
    int _currentDay = 0;
    int64_t _offlineTime = 0;
    double _syncTimeCounter = 0;
};

} // namespace tillside
