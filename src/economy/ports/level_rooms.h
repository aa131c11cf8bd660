#pragma once

#include "core/state/item_data.h"

#include <vector>

namespace tillside {

// The rooms of the loaded level: their state and their rows.
class IItemsFactory : public virtual Object {
public:
    // After every upgrade, and then the second if that built the room.
    Event<ItemData&> OnUpgradeItem;
    Event<ItemData&> OnItemUnlock;

    // The state, in table order. Every lookup gives null for an id that the level lacks.
    virtual const std::vector<ItemData*>& GetItemsData() const = 0;
    virtual ItemData* GetItemData(int itemId) const = 0;
    // Also for a room of another location, which does not join the level's.
    virtual ItemData* GetOrCreateItemData(int itemId) = 0;
    virtual int GetItemsLevelSum() const = 0;

    // The rows.
    virtual const ItemConfig* GetItemConfig(int itemId) const = 0;
    virtual const std::vector<const ItemConfig*>& GetItemConfigs() const = 0;
    virtual std::vector<const ItemStarsConfig*> GetItemStarsConfigs(int itemId) const = 0;
    int GetMaxStarsCount(int itemId) const { return static_cast<int>(GetItemStarsConfigs(itemId).size()); }

    // One level up, free of charge. A player buys it through ItemPurchaseSystem.
    virtual void Upgrade(ItemData& item) = 0;
};

} // namespace tillside
