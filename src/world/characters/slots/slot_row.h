#pragma once

#include "core/lifecycle/load_system.h"
#include "economy/cards/character_slot_data.h"

#include <vector>

namespace tillside {

class ICharacterCardFactory;

// The workers' or the managers' slots, in the order of their ids, and their record in the save.
class SlotRow {
public:
    void Create(int count, CharacterSlotState state);
    auto begin() { return _slots.begin(); }
    auto end() { return _slots.end(); }

    // Null when there is none.
    const CharacterSlotData* Find(int slotId) const;
    std::vector<const CharacterSlotData*> GetAll() const;
    bool Seats(int cardId) const;
    bool HasEmptySlot() const;

    void UnblockFirst();
    // The slot that may take the card: that of the id, or the first empty one for an id below 1. Null when it is
    // missing or blocked, or the card sits in another.
    CharacterSlotData* FindSeatFor(const CharacterCard& card, int slotId);

    // Entries of slots that the row lacks are skipped, and a slot whose card is unknown comes back empty.
    void Load(std::string_view key, const ICharacterCardFactory& cards);
    SaveData Save(std::string_view key) const;

private:
    std::vector<CharacterSlotData> _slots;
};

} // namespace tillside
