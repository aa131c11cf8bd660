#pragma once

#include "engine/base/event.h"

#include <vector>

namespace tillside {

class CharacterCard;
class CharacterSlotData;

// In place of a slot's id: the first one that is empty.
inline constexpr int FirstEmptySlot = -1;

// A row of slots in which character cards sit.
class ICharacterSlots : public virtual Object {
public:
    Event<> OnSlotsDataUpdate;

    // The first blocked slot becomes empty.
    virtual void UnblockSlot() = 0;
    // In the order of their ids.
    virtual std::vector<const CharacterSlotData*> GetAllSlotsData() const = 0;
    virtual const CharacterSlotData* GetSlotDataById(int slotId) const = 0;
};

// The slots whose cards work in the level.
class IWorkerSlotsSystem : public ICharacterSlots {
public:
    virtual bool TrySetWorker(CharacterCard& card, int slotId) = 0;
    virtual bool IsWorkerInAnySlot(int cardId) const = 0;
};

// The slots whose cards only give their boosts.
class IManagerSlotsSystem : public ICharacterSlots {
public:
    virtual bool TrySetManager(CharacterCard& card, int slotId) = 0;
    virtual bool IsManagerInAnySlot(int cardId) const = 0;
    // Whether a slot is empty while an owned manager sits in none.
    virtual bool IsSlotAssignRequired() const = 0;
};

} // namespace tillside
