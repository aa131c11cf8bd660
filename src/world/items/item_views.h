#pragma once

#include "engine/base/object.h"

#include <vector>

namespace tillside {

class ItemView;

// The views of the loaded level's rooms, which the rooms' rows and state in IItemsFactory don't carry.
class IItemViews : public virtual Object {
public:
    // In scene order.
    virtual const std::vector<ItemView*>& GetItemViews() const = 0;
    // Null for an id that the level lacks.
    virtual ItemView* GetItemView(int itemId) const = 0;
};

} // namespace tillside
