/*
 * Seats a card by pointer, so the slot copies nothing and the card must stay alive for as long as
 * it is seated.
 */
#include "economy/cards/character_slot_data.h"

#include "economy/cards/character_card.h"

namespace tillside {

int CharacterSlotData::GetCharacterId() const {
    return _characterCard ? _characterCard->GetId() : NoCharacter;
}

void CharacterSlotData::SetWorker(CharacterCard& card) {
    if (_state == CharacterSlotState::Blocked)
        return;
    _characterCard = &card;
    _state = CharacterSlotState::Busy;
}

} // namespace tillside
