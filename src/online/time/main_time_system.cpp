/*
 * Keeps the game's clock and derives the count of days from it. Tick advances the clock by frame
 * time and SyncServerTime corrects it every 60 seconds, while RefreshTimeInfo looks once a minute
 * whether a new day has begun. A day is counted from _lastLoginDate, an anchor that lies on a
 * reset hour, so Load must restore the anchor and the day together before the first refresh.
 */
#include "online/time/main_time_system.h"

#include "core/bus/app_event_provider.h"
#include "core/lifecycle/saves.h"
#include "core/ports/saved_texts.h"
#include "core/settings/project_settings.h"
#include "core/state/invoke_system.h"
#include "engine/base/app_state.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/storage/preferences.h"
#include "online/rest/server_api.h"

namespace tillside {
namespace {

constexpr std::string_view Key = "TIME";
constexpr Seconds RefreshInfoTime{60};
constexpr double SyncSeconds = 60;
constexpr int ResetHour = 18;

struct TimeGameData {
    int64_t LastLoginDate = 0;
    int64_t LastOnlineDate = 0;
    int CurrentDay = 0;

    RECORD(LastLoginDate, LastOnlineDate, CurrentDay)
};

// Held as application state and not as a member, so that the static TimeNow can read it without an
// instance.
struct GameClock {
    DateTime Now;
};

DateTime& Now() {
    return AppState<GameClock>().Now;
}

// The reset on the clock's present date, which may lie ahead or behind: at 10:00 it is 8 hours
// away, at 20:00 it was 2 hours ago.
DateTime TodaysReset() {
    return Now().Date() + TimeSpan::FromHours(ResetHour);
}

} // namespace

MainTimeSystem::MainTimeSystem() = default;

void MainTimeSystem::OnInjected() {
    Now() = _deviceClock->UtcNow();
}

DateTime MainTimeSystem::TimeNow() {
    return Now();
}

void MainTimeSystem::Tick(float deltaTime) {
    Now() += TimeSpan::FromTicks(ToInt<int64_t>(deltaTime * static_cast<float>(TimeSpan::TicksPerSecond)));

    _syncTimeCounter += deltaTime;
    if (_syncTimeCounter >= SyncSeconds) {
        // Reset before the request, so the next sync is a full interval away even if this one is
        // still unanswered.
        _syncTimeCounter = 0;
        SyncServerTime();
    }
}

Task<> MainTimeSystem::SyncServerTime() {
    if (_settings->Server)
        ReadServerTime((co_await _api->GetServerTime()).Result);
    else
        Now() = _deviceClock->UtcNow();
    OnServerTimeObtained();
}

void MainTimeSystem::CatchUpTo(DateTime time) {
    if (time > Now())
        Now() = time;
}

void MainTimeSystem::ReadServerTime(const std::string& reply) {
    try {
        const JsonDocument document(reply);
        // Writes straight into the clock. After an unreadable reply the clock runs on by frame
        // time; only a development build falls back to the device.
        ReadJson(document.GetRoot(), Now());
    } catch (const Error& error) {
        LogError("OnServerTimeResult error: {0} || rawData: {1}  ", error.what(), reply);
        if (_settings->BuildType == BuildType::Development)
            Now() = _deviceClock->UtcNow();
    }
}

int MainTimeSystem::GetSecondsToNextReset() const {
    DateTime reset = TodaysReset();
    // At 20:00 today's reset has passed, so tomorrow's is taken: 22 hours, or 79200 seconds. At
    // exactly 18:00 the result is 0.
    if (Now() > reset || _currentDay == 0)
        reset += TimeSpan::FromDays(1);
    return ToInt((reset - Now()).TotalSeconds());
}

void MainTimeSystem::SkipDay() {
    // The anchor isn't moved, so the days that pass at later resets are added on top of the
    // skipped one.
    BeginDay(_currentDay + 1);
}

void MainTimeSystem::InitSceneObjects() {
    // RefreshTimeInfo schedules its own next call, so without the cancel every new scene would
    // start a further chain of refreshes.
    InvokeSystem::CancelInvoke({this, &MainTimeSystem::RefreshTimeInfo});
    RefreshTimeInfo();
}

void MainTimeSystem::RefreshTimeInfo() {
    // Scheduled before the early return below, which would otherwise end the chain on any day
    // without a change.
    InvokeSystem::StartInvoke({this, &MainTimeSystem::RefreshTimeInfo}, RefreshInfoTime);
    const int day = CalculateCurrentDay();
    if (day <= _currentDay)
        return;

    // Before anyone hears of it: a listener may save, and the new day with the old anchor would be counted twice.
    _lastLoginDate = Now() < TodaysReset() ? TodaysReset() - TimeSpan::FromDays(1) : TodaysReset();
    BeginDay(day);
    LogInfo("New day come => {0}", day);
}

int MainTimeSystem::CalculateCurrentDay() const {
    // On day 4, anchored at 18:00 on Monday, 18:00 on Wednesday is 2 days later and gives day 6. A
    // game without a counted day starts at 1.
    return _currentDay == 0 ? 1 : ToInt(static_cast<double>(_currentDay) + (Now() - _lastLoginDate).Days());
}

void MainTimeSystem::BeginDay(int day) {
    _currentDay = day;
    NewDayCome();
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::Login, day);
}

// From the device's store also inside a live event, whose other records come from the cloud.
bool MainTimeSystem::Load(bool /*clearData*/) {
    const std::string json = _preferences->GetString(Key);
    try {
        if (const auto data = json.empty() ? std::nullopt : FromJson<std::optional<TimeGameData>>(json)) {
            _lastLoginDate = DateTime::FromUnixSeconds(data->LastLoginDate);
            _currentDay = data->CurrentDay;
            _offlineTime = Now().ToUnixSeconds() - DateTime::FromUnixSeconds(data->LastOnlineDate).ToUnixSeconds();
        }
    } catch (const Error&) {
        // Reported and then thrown on, so that an unreadable record doesn't pass for a new
        // player's.
        _savedTexts->OnUnreadable(Key);
        throw;
    }
    return true;
}

SaveData MainTimeSystem::GetData() {
    return Saves::Write(Key, TimeGameData{_lastLoginDate.ToUnixSeconds(), Now().ToUnixSeconds(), _currentDay});
}

} // namespace tillside
