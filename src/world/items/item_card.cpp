/*
 * Changes a card's amount and level, and raises OnUpgrade after each change.
 */
#include "world/items/item_card.h"

namespace tillside {

void ItemCard::AddCards(int value) {
    ChangeAmount(value);
    // The first copy raises the event twice: with the level still at 0, then at 1.
    if (_data.Level <= 0) {
        _data.Level = 1;
        OnUpgrade(*this);
    }
}

void ItemCard::ChangeAmount(int value) {
    _data.Amount += value;
    OnUpgrade(*this);
}

void ItemCard::Upgrade() {
    ++_data.Level;
    OnUpgrade(*this);
}

} // namespace tillside
