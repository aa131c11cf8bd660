/*
 * Works out where the player stands among the locations, whether the next one is open, and
 * performs the move there. Everything starts from the level system's current id: GetNext looks up
 * the row after it, and CanMoveOn weighs that row's price and the tasks here. MoveOn repeats this
 * check itself, so callers needn't ask first. Raising the level changes what these methods answer,
 * which fixes the order of its steps.
 */
#include "screens/locations/locations.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/app_event_provider.h"
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_progress_factory.h"
#include "core/state/game_system.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "economy/currency/currency_system.h"
#include "economy/rewards/reward_system.h"
#include "engine/base/numbers.h"

namespace tillside {

Locations::Locations() = default;

std::string Locations::NameOf(int levelId) {
    return PrettyPrint::ToLocalized("LOCATION_TITLE_" + std::to_string(levelId));
}

int Locations::GetCurrentId() const {
    return _levelSystem->GetLevelId();
}

// A live event's scene has a row too, which is no location.
const LevelConfig* Locations::Find(int levelId) const {
    const LevelConfig* level = FindBy(_balance->MainGame().LevelConfigs, &LevelConfig::Id, levelId);
    return level && level->LevelType == LevelType::MainGame ? level : nullptr;
}

GameProgress* Locations::GetTaskProgress() const {
    return _progresses->GetProgress(GameProgressOwnerType::GameTaskSystem, GameParamType::TaskProgress, 1);
}

bool Locations::AreTasksInTheWay() const {
    const GameProgress* tasks = GetTaskProgress();
    // Missing progress counts as undone: location 2 without it is blocked, while location 1 is
    // open either way.
    return NeedsTasks(GetCurrentId()) && !(tasks && tasks->IsCompleted());
}

bool Locations::CanMoveOn() const {
    const LevelConfig* next = GetNext();
    // The null test must stay in front, as the price is read from next.
    return next && _currency->IsEnoughCurrency(GameParamType::Soft, next->SoftToProceed) && !AreTasksInTheWay();
}

bool Locations::MoveOn() {
    const LevelConfig* next = GetNext();
    // This also covers a null next, so the loop below has a row to read.
    if (!CanMoveOn())
        return false;
    ReportMove();
    for (const Reward& reward : next->Rewards)
        _rewards->ClaimReward(reward, GetRewardPlace::LocationChangeWindow);
    _game->PauseGame();
    // The report and the rewards must come before this line. Leaving location 3, ReportMove has to
    // read 3 as the finished level, and a later GetNext would give location 5 instead of 4.
    _levelSystem->IncreaseLevel();
    _loading->LoadNextLevel();
    return true;
}

void Locations::ReportMove() const {
    const int level = GetCurrentId();
    const int playTime =
        ToInt(_params->GetParamValue(GameParamOwnerType::PlayTimeSystem, GameParamType::LevelPlayTime));
    const int resets = ToInt(_params->GetParamValue(GameParamOwnerType::GameResetSystem, GameParamType::Counter));
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::LevelFinish, level, playTime, resets);
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::LevelStart, level + 1, resets);
}

} // namespace tillside
