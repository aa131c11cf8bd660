#include "screens/locations/locations.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/loading/level_system.h"
#include "core/state/game_progress_factory.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "economy/currency/currency_system.h"

namespace tillside {

Locations::Locations() = default;

std::string Locations::NameOf(int levelId) {
    return PrettyPrint::ToLocalized("LOCATION_TITLE_" + std::to_string(levelId));
}

int Locations::GetCurrentId() const {
    return _levelSystem->GetLevelId();
}

const LevelConfig* Locations::Find(int levelId) const {
    return FindBy(_balance->DefaultBalance().LevelConfigs, &LevelConfig::Id, levelId);
}

GameProgress* Locations::GetTaskProgress() const {
    return _progresses->GetProgress(GameProgressOwnerType::GameTaskSystem, GameParamType::TaskProgress, 1);
}

bool Locations::AreTasksInTheWay() const {
    const GameProgress* tasks = GetTaskProgress();
    return NeedsTasks(GetCurrentId()) && !(tasks && tasks->IsCompleted());
}

bool Locations::CanMoveOn() const {
    const LevelConfig* next = GetNext();
    return next && _currency->IsEnoughCurrency(GameParamType::Soft, next->SoftToProceed) && !AreTasksInTheWay();
}

} // namespace tillside
