/*
 * Declares a thin layer over one row of slots: queries pass straight to the row, while seating a
 * card also refreshes the boosts. The row is built by InitGameLogic, so lookups before that find
 * nothing.
 */
#pragma once

#include "core/lifecycle/lifecycle.h"
#include "economy/ports/character_slots.h"
#include "engine/container/inject.h"
#include "world/characters/slots/slot_row.h"

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class ICharacterCardSystem;
class ITutorial;
struct SaveKeys;

// The managers' slots, which are all open from the start and keep their cards from one location to the next.
class ManagerSlotsSystem final : public IManagerSlotsSystem,
                                 public IInitGameLogic,
                                 public ILoadSystem,
                                 public IInitSceneObjects {
public:
    ManagerSlotsSystem();

    // The pointers lead into the row's own vector, so they hold only until InitGameLogic builds it
    // again.
    std::vector<const CharacterSlotData*> GetAllSlotsData() const override { return _managerSlots.GetAll(); }
    const CharacterSlotData* GetSlotDataById(int slotId) const override { return _managerSlots.Find(slotId); }
    bool IsManagerInAnySlot(int cardId) const override { return _managerSlots.Seats(cardId); }
    bool IsSlotAssignRequired() const override;

    void UnblockSlot() override { _managerSlots.UnblockFirst(); }
    // False, with nothing changed, when the slot is missing or blocked or the card sits in
    // another. An id of 0 or less asks for the first empty slot.
    bool TrySetManager(CharacterCard& card, int slotId) override;

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override;

private:
    void OnSlotsDataUpdated();

    Inject<ICharacterCardSystem> _characterCardSystem{this};
    Inject<SaveKeys> _keys{this};
    Inject<ICharacterCardFactory> _cardsFactory{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameFlags> _flags{this};
    Inject<ITutorial> _tutorial{this};

    SlotRow _managerSlots;
};

} // namespace tillside
