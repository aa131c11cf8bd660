#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "economy/upgrades/profit_upgrades_system.h"

namespace tillside {

class CharacterCard;
class ITutorial;

// Where one template's upgrades differ from the other's.
struct EventUpgradeRules {
    // Each upgrade is uploaded at once, so that a game killed right after it keeps it.
    bool UploadAfterUse = false;
};

// A live event's one-time upgrades: every row of its table is for sale, an upgrade takes effect before it counts as
// bought, and only the start of a tutorial follows one. The bought rows are kept whole.
class EventProfitUpgradesSystem final : public BaseProfitUpgradesSystem, public IInitGameLogic, public ILoadSystem {
public:
    explicit EventProfitUpgradesSystem(EventUpgradeRules rules = {});

    void UseUpgrade(const ProfitUpgradesConfig& config) override;

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;

private:
    // False for the hiring of a card that doesn't exist, which leaves the upgrade for sale.
    bool Apply(const ProfitUpgradesConfig& config);
    void AddCustomers(int count);
    void Hire(CharacterCard& card);
    void Finish(const ProfitUpgradesConfig& config);

    Inject<LevelTables> _tables{this};
    Inject<SaveKeys> _keys{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameFlags> _flags{this};
    Inject<ISaveSystem> _saves{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<ICharacterCardSystem> _cardSystem{this};
    Inject<ICustomerSpawning> _spawns{this};
    Inject<IWorkerSlotsSystem> _workerSlots{this};
    Inject<ITutorial> _tutorial{this};

    EventUpgradeRules _rules;
};

} // namespace tillside
