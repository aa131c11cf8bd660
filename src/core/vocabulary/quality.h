#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// How rare a character card is.
ENUM(Quality, None = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4);

// How rare a piece of equipment is.
ENUM(InventoryItemQuality, None = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4);

} // namespace tillside
