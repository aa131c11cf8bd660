#pragma once

#include "core/balance/rows/upgrade_rows.h"
#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"

#include <vector>

namespace tillside {

class CharacterCard;
class GameFlags;
class GameParam;
class GameParamFactory;
class IActionsResponseSystem;
class IBadgeFactory;
class IBoostSystem;
class ICharacterCardFactory;
class ICharacterCardSystem;
class ICurrencySystem;
class ICustomerSpawning;
class ISaveSystem;
class IWorkerSlotsSystem;
class LevelSystem;
class Preferences;
class WindowsSystem;
struct LevelPolicy;
struct LevelTables;
struct SaveKeys;

// One upgrade of the level, and whether the player has it.
struct UpgradeData {
    ProfitUpgradesConfig Config;
    bool IsBought = false;

    RECORD(Config, IsBought)
};

// A stored list of the bought upgrades as whole rows, of which only the ids are read.
struct UpgradeSaveData {
    std::vector<UpgradeData> Upgrades;

    RECORD(Upgrades)
};

// The upgrades that are bought once in a level: more visitors, more workers and boosts. Lists are in table order.
class IProfitUpgradesSystem : public virtual Object {
public:
    Event<const ProfitUpgradesConfig&> OnUpgradeUsed;

    virtual const std::vector<UpgradeData>& GetAllUpgradesData() const = 0;
    // Those that are still for sale. The rows last as long as the level.
    std::vector<const ProfitUpgradesConfig*> GetUpgrades() const;
    bool IsUpgradeBought(int upgradeId) const;

    // One that is still for sale, for its price in its row's currency, and then used. Buying tells whether it was
    // bought.
    virtual bool CanBuy(const ProfitUpgradesConfig& config) const = 0;
    virtual bool Buy(const ProfitUpgradesConfig& config) = 0;
    // Without a price: the upgrade was paid for, or is given.
    virtual void UseUpgrade(const ProfitUpgradesConfig& config) = 0;
};

// The list of any kind of level. What an upgrade does, and how the bought ones are kept, is the level's own.
class BaseProfitUpgradesSystem : public IProfitUpgradesSystem {
public:
    const std::vector<UpgradeData>& GetAllUpgradesData() const final { return _upgrades; }

    bool CanBuy(const ProfitUpgradesConfig& config) const final;
    bool Buy(const ProfitUpgradesConfig& config) final;

protected:
    BaseProfitUpgradesSystem();

    // A row is for sale until it is marked as bought. An id that the list lacks is passed over.
    void Offer(const ProfitUpgradesConfig& row) { _upgrades.push_back({.Config = row}); }
    void MarkBought(int upgradeId);
    // In table order.
    std::vector<int> GetBoughtIds() const;

    Inject<ICurrencySystem> _currencies{this};

private:
    std::vector<UpgradeData> _upgrades;
};

// The profit upgrades of a location of the main game.
class ProfitUpgradesSystem final : public BaseProfitUpgradesSystem,
                                   public IInitGameLogic,
                                   public ILoadSystem,
                                   public IInitSceneObjects {
public:
    ProfitUpgradesSystem();

    void UseUpgrade(const ProfitUpgradesConfig& config) override;

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override { CheckBoughtUpgrades(); }

private:
    std::vector<int> ReadBoughtIds();
    // Rebuilds what has no save of its own, or has lost it.
    void CheckBoughtUpgrades();

    // False for the hiring of a card that doesn't exist.
    bool Apply(const ProfitUpgradesConfig& config);
    void AddCustomers(int count);
    void PresentIfNew(CharacterCard& card);
    void Hire(CharacterCard& card);
    GameParam* GetCustomerLimit() const;

    Inject<LevelTables> _tables{this};
    Inject<SaveKeys> _keys{this};
    Inject<LevelSystem> _levels{this};
    Inject<LevelPolicy> _policy{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameFlags> _flags{this};
    Inject<Preferences> _preferences{this};
    Inject<ISaveSystem> _saves{this};
    Inject<WindowsSystem> _windows{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<ICharacterCardSystem> _cardSystem{this};
    Inject<ICustomerSpawning> _spawns{this};
    Inject<IWorkerSlotsSystem> _workerSlots{this};
    // The main game's rows name what comes after an upgrade; a live event's name nothing.
    InjectOptional<IActionsResponseSystem> _actions{this};
};

} // namespace tillside
