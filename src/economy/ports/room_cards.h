#pragma once

#include "engine/base/object.h"

namespace tillside {

// Keeps the cards of the rooms.
class IItemsCardSystem : public virtual Object {
public:
    // Does nothing for a room without a card.
    virtual void AddItemCards(int itemId, int amount) = 0;
};

} // namespace tillside
