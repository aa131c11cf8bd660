#pragma once

#include "core/state/item_data.h"
#include "engine/container/inject.h"

namespace tillside {

class IItemsFactory;

// How many of these stars a room of that level has reached.
int CountReachedStars(const std::vector<const ItemStarsConfig*>& stars, int level);

// Knows how far each room can be upgraded.
class ICalculateItemsCapSystem : public virtual Object {
public:
    // In table order.
    virtual std::vector<const ItemStarsConfig*> GetStarsData(int itemId) const = 0;
    // The last row is the cap, whether or not it is the highest. A room without stars has none.
    virtual bool ItemIsCapLevel(const ItemData& item) const = 0;
};

class CalculateItemsCapLevelSystem final : public ICalculateItemsCapSystem {
public:
    CalculateItemsCapLevelSystem();

    std::vector<const ItemStarsConfig*> GetStarsData(int itemId) const override;
    bool ItemIsCapLevel(const ItemData& item) const override;

private:
    Inject<IItemsFactory> _itemsFactory{this};
};

} // namespace tillside
