/*
 * Implements a row of slots as a vector with ids counted from 1, searched by id, card or state.
 * Create must run before Load, which only updates slots that exist. Choosing a seat is separate
 * from taking it: FindSeatFor changes nothing, and its caller then sets the worker.
 */
#include "world/characters/slots/slot_row.h"

#include "core/lifecycle/saves.h"
#include "core/tools/find.h"
#include "economy/cards/character_cards_factory.h"

namespace tillside {
namespace {

struct CharacterSlotSaveData {
    int SlotId = 0;
    int CharacterId = CharacterSlotData::NoCharacter;
    CharacterSlotState State{};

    RECORD(SlotId, CharacterId, State)
};

struct CharacterSlotsSaveData {
    std::vector<CharacterSlotSaveData> Data;

    RECORD(Data)
};

} // namespace

void SlotRow::Create(int count, CharacterSlotState state) {
    // The old slots are destroyed here, so pointers that Find or GetAll gave out earlier must no
    // longer be used.
    _slots.clear();
    // A count of 3 gives the ids 1, 2 and 3; a count of 0 leaves the row empty.
    for (int slotId = 1; slotId <= count; ++slotId)
        _slots.emplace_back(slotId, state);
}

const CharacterSlotData* SlotRow::Find(int slotId) const {
    return FindBy(_slots, &CharacterSlotData::GetSlotId, slotId);
}

std::vector<const CharacterSlotData*> SlotRow::GetAll() const {
    std::vector<const CharacterSlotData*> slots;
    for (const CharacterSlotData& slot : _slots)
        slots.push_back(&slot);
    return slots;
}

bool SlotRow::Seats(int cardId) const {
    return FindBy(_slots, &CharacterSlotData::GetCharacterId, cardId) != nullptr;
}

bool SlotRow::HasEmptySlot() const {
    return FindBy(_slots, &CharacterSlotData::GetState, CharacterSlotState::Empty) != nullptr;
}

void SlotRow::UnblockFirst() {
    if (CharacterSlotData* slot = FindBy(_slots, &CharacterSlotData::GetState, CharacterSlotState::Blocked))
        slot->ChangeState(CharacterSlotState::Empty);
}

CharacterSlotData* SlotRow::FindSeatFor(const CharacterCard& card, int slotId) {
    CharacterSlotData* slot = slotId > 0 ? FindBy(_slots, &CharacterSlotData::GetSlotId, slotId)
                                         : FindBy(_slots, &CharacterSlotData::GetState, CharacterSlotState::Empty);
    if (!slot || slot->GetState() == CharacterSlotState::Blocked)
        return nullptr;
    // A card may be put again into the slot it already has. With card 7 in slot 2, asking for slot
    // 2 returns that slot, while asking for slot 3 gives null.
    const bool sitsElsewhere = Seats(card.GetId()) && slot->GetCharacterCard() != &card;
    return sitsElsewhere ? nullptr : slot;
}

void SlotRow::Load(std::string_view key, const ICharacterCardFactory& cards) {
    const auto saved = Saves::Read<CharacterSlotsSaveData>(key);
    // Without a record the row stays as Create left it.
    if (!saved)
        return;
    for (const CharacterSlotSaveData& entry : saved->Data) {
        CharacterSlotData* slot = FindBy(_slots, &CharacterSlotData::GetSlotId, entry.SlotId);
        if (!slot)
            continue;
        // A saved Busy becomes Empty first, so whether the slot is taken again depends on the card
        // being found below, not on the saved state.
        slot->ChangeState(entry.State == CharacterSlotState::Blocked ? entry.State : CharacterSlotState::Empty);
        if (CharacterCard* card = cards.GetById(entry.CharacterId))
            slot->SetWorker(*card);
    }
}

SaveData SlotRow::Save(std::string_view key) const {
    CharacterSlotsSaveData record;
    for (const CharacterSlotData& slot : _slots)
        record.Data.push_back({slot.GetSlotId(), slot.GetCharacterId(), slot.GetState()});
    return Saves::Write(key, record);
}

} // namespace tillside
