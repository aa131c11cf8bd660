/*
 * Passes each bought profit upgrade on to the tasks as a BuyUpgrade action with the upgrade's id.
 * The subscription is made once the base class has set itself up.
 */
#include "events/level/event_task_logic_system.h"

#include "core/balance/rows/upgrade_rows.h"
#include "core/bus/event_args.h"
#include "economy/upgrades/profit_upgrades_system.h"

namespace tillside {

EventTaskLogicSystem::EventTaskLogicSystem() = default;

void EventTaskLogicSystem::InitGameLogic() {
    BaseTaskLogicSystem::InitGameLogic();
    _upgrades->OnUpgradeUsed.Add(this, &EventTaskLogicSystem::OnProfitBought);
}

void EventTaskLogicSystem::OnProfitBought(const ProfitUpgradesConfig& config) {
    OnTaskAction(GameEvents::BuyUpgrade, EventArgs::Of(config.Id));
}

} // namespace tillside
