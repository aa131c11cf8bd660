#pragma once

#include "core/lifecycle/lifecycle.h"
#include "economy/ports/character_slots.h"
#include "engine/container/inject.h"
#include "world/characters/slots/slot_row.h"

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class ICharacterCardSystem;
class IProfitUpgradesSystem;
class ITutorial;
class LevelSystem;
class WorkerSpawnSystem;
struct LevelPolicy;
struct LevelTables;
struct ProfitUpgradesConfig;
struct SaveKeys;

// The level's worker slots, one for each upgrade that hires. Every seated card is a worker in the level.
class WorkerSlotsSystem final : public IWorkerSlotsSystem,
                                public IInitGameLogic,
                                public ILoadSystem,
                                public IInitSceneObjects {
public:
    WorkerSlotsSystem();

    std::vector<const CharacterSlotData*> GetAllSlotsData() const override { return _workerSlots.GetAll(); }
    const CharacterSlotData* GetSlotDataById(int slotId) const override { return _workerSlots.Find(slotId); }
    bool IsWorkerInAnySlot(int cardId) const override { return _workerSlots.Seats(cardId); }

    void UnblockSlot() override { _workerSlots.UnblockFirst(); }
    // In an empty slot a new worker comes; in a busy one the worker who is there takes the card's look.
    bool TrySetWorker(CharacterCard& card, int slotId) override;

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override;

private:
    bool Seat(CharacterCard& card, int slotId);
    void InitSlots();
    void TransferFromObsoleteSpawnLogic();
    bool AwaitsTutorial() const;
    void OnSlotUpgradeBought(const ProfitUpgradesConfig& config);
    void OnSlotsDataUpdated();

    Inject<ICharacterCardSystem> _characterCardSystem{this};
    Inject<ICharacterCardFactory> _cardsFactory{this};
    Inject<WorkerSpawnSystem> _workerSpawnSystem{this};
    Inject<IProfitUpgradesSystem> _profitUpgradesSystem{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<GameFlags> _flags{this};
    Inject<ITutorial> _tutorial{this};
    Inject<SaveKeys> _keys{this};
    Inject<LevelPolicy> _policy{this};
    Inject<LevelTables> _tables{this};

    SlotRow _workerSlots;
};

} // namespace tillside
