/*
 * Changes a card's level and copies, and raises OnUpgrade only once both are up to date.
 */
#include "economy/cards/character_card.h"

namespace tillside {

void CharacterCard::Unlock() {
    if (IsOwned())
        return;
    _data.Level = 1;
    OnUpgrade(*this);
}

void CharacterCard::AddCards(int copies) {
    // Unlocking spends nothing: a first copy gives level 1 and amount 1.
    _data.Amount += copies;
    Unlock();
}

void CharacterCard::Upgrade(int spentCopies) {
    ++_data.Level;
    _data.Amount -= spentCopies;
    OnUpgrade(*this);
}

void CharacterCard::SetData(const CharacterCardData& data) {
    _data = data;
    _data.Id = _config.CardId;
}

} // namespace tillside
