/*
 * Puts the current time into the save data and, on load, turns the distance from that stamp to now
 * into the time away. Load only stores the length; InitSceneObjects hands it to the offline
 * calculation and so has to run after it. The class also keeps the longest paid absence equal to
 * the sum of its three parts.
 */
#include "economy/income/level_offline_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/ports/saved_texts.h"
#include "core/state/game_param_factory.h"
#include "economy/income/calculation_offline_system.h"
#include "engine/base/error.h"
#include "online/time/main_time_system.h"

namespace tillside {

namespace {

using enum GameParamOwnerType;

// Writing and reading share this pattern. After a change, Load would throw on the stamps of
// existing saves.
constexpr std::string_view TimePattern = "MM/dd/yyyy HH:mm:ss";

struct OfflineData {
    std::string TimeStr; // UTC

    RECORD(TimeStr)
};

} // namespace

LevelOfflineSystem::LevelOfflineSystem() = default;

double LevelOfflineSystem::GetMaxOfflineTime() const {
    return _params->GetParamValue(GameParamOwnerType::GameSystem, GameParamType::MaxOfflineTime);
}

void LevelOfflineSystem::RecalculateMaxOfflineTime() {
    const double bought = _params->GetParamValue(LevelOffline, GameParamType::MaxOfflineSecondaryBoost);
    const double rewarded = _params->GetParamValue(LevelOffline, GameParamType::MaxOfflineTime);
    // Set from its parts and not added to, so repeated calls are harmless: 7200 from the table,
    // 3600 bought and 1800 rewarded make 12600.
    if (GameParam* maximum = _params->GetParam(GameParamOwnerType::GameSystem, GameParamType::MaxOfflineTime))
        maximum->SetValue(bought + _balance->MainGame().MaxOfflineTime + rewarded);
}

bool LevelOfflineSystem::Load(bool clearData) {
    const std::optional<OfflineData> saved = clearData ? std::nullopt : Saves::Read<OfflineData>(_keys->Offline);
    if (!saved)
        return true;
    const std::optional<DateTime> saveTime = DateTime::ParseExact(saved->TimeStr, TimePattern);
    if (!saveTime) {
        // Reported first, because the throw leaves the method.
        _savedTexts->OnUnreadable(_keys->Offline);
        throw Error("\"{}\" is not a time", saved->TimeStr);
    }
    // A clock that stands behind the save has not been away at all.
    _offlineTime = std::max(static_cast<float>((MainTimeSystem::TimeNow() - *saveTime).TotalSeconds()), 0.0f);
    return true;
}

SaveData LevelOfflineSystem::GetData() {
    return Saves::Write(_keys->Offline, OfflineData{MainTimeSystem::TimeNow().Format(TimePattern)});
}

void LevelOfflineSystem::InitSceneObjects() {
    if (GameParam* bought = _params->GetParam(LevelOffline, GameParamType::MaxOfflineSecondaryBoost))
        bought->UpdatedEvent.Add(this, &LevelOfflineSystem::RecalculateMaxOfflineTime);
    GameParam& rewarded = _params->CreateParam(LevelOffline, GameParamType::MaxOfflineTime, 0, {.Global = true});
    rewarded.UpdatedEvent.Add(this, &LevelOfflineSystem::RecalculateMaxOfflineTime);
    // The listeners hear later changes only, so the sum is made once here.
    RecalculateMaxOfflineTime();

    if (_offlineTime > 0)
        _calculationOffline->Calculate(_offlineTime);
}

} // namespace tillside
