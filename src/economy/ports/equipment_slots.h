#pragma once

#include "engine/base/object.h"

namespace tillside {

// The component of the inventory screen that decides which equipment slots there are. It is found in the level's scene.
class IInventoryPlayerView : public virtual Object {
public:
    // Calls RegisterItemSlot for each slot. This comes before the saves are loaded, and so before any window's Init.
    virtual void InitSlots() = 0;
};

} // namespace tillside
