/*
 * Keeps its counts in game parameters and drives them with one looped progress of 60 seconds,
 * whose completion adds a minute to both counts and raises OnlineTime. InitGameLogic has to run
 * before InitNewLevelLogic, which writes through the pointer that it sets.
 */
#include "online/analytics/play_time_system.h"

#include "core/bus/app_event_provider.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_progress_factory.h"

namespace tillside {
namespace {

constexpr double SecondsPerMinute = 60;
constexpr GameParamOwnerType Owner = GameParamOwnerType::PlayTimeSystem;

} // namespace

PlayTimeSystem::PlayTimeSystem() = default;

std::optional<double> PlayTimeSystem::GetTotalSeconds(const GameParamFactory& params) {
    const GameParam* minutes = params.GetParam(Owner, GameParamType::Timer);
    // A total of 12 minutes gives 720 seconds; a missing parameter gives nothing, not zero.
    return minutes ? std::optional(minutes->GetValue() * SecondsPerMinute) : std::nullopt;
}

void PlayTimeSystem::InitGameLogic() {
    _levelMinutes = &_params->CreateParam(Owner, GameParamType::LevelPlayTime, 0, {.Global = true});
}

void PlayTimeSystem::InitNewLevelLogic() {
    _levelMinutes->SetValue(0);
}

void PlayTimeSystem::InitSceneObjects() {
    _totalMinutes = &_params->CreateParam(Owner, GameParamType::Timer, 0, {.Global = true});
    _params->CreateParam(Owner, GameParamType::Counter, 1, {.Global = true}).Change(1);

    GameProgress& minute =
        _progresses->CreateProgress(GameProgressOwnerType::PlayTimeSystem, GameParamType::Timer, SecondsPerMinute,
                                    {.Id = 1, .Looped = true, .Updatable = true, .Save = true});
    minute.CompletedEvent.Add(this, &PlayTimeSystem::OnMinutePlayed);
}

void PlayTimeSystem::OnMinutePlayed() {
    // Changed before the event goes out, so its number includes the minute just played: after a
    // total of 4 it reports 5.
    _totalMinutes->Change(1);
    _levelMinutes->Change(1);
    AppEventProvider::TriggerEvent(GameEvents::OnlineTime, _totalMinutes->GetIntValue());
}

} // namespace tillside
