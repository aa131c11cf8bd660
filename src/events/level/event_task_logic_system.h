#pragma once

#include "progression/tasks/game_task_logic_system.h"

namespace tillside {

struct ProfitUpgradesConfig;

// The counting of an event's level. Its upgrades tell the tasks nothing over the bus, so a bought one is counted
// from the upgrades' own event.
class EventTaskLogicSystem : public BaseTaskLogicSystem {
public:
    EventTaskLogicSystem();

    void InitGameLogic() override;

private:
    void OnProfitBought(const ProfitUpgradesConfig& config);
};

class Event1GameTaskLogicSystem final : public EventTaskLogicSystem {};
class Event2GameTaskLogicSystem final : public EventTaskLogicSystem {};

} // namespace tillside
