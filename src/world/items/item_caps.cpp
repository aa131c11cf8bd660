/*
 * Counts the stars that a level has reached and tells whether a room is at its cap, both from the
 * star rows of IItemsFactory.
 */
#include "world/items/item_caps.h"

#include "economy/ports/level_rooms.h"

#include <algorithm>

namespace tillside {

// A row counts from the very level it names: with rows at 10, 25 and 50, level 30 gives 2 and
// level 50 gives 3.
int CountReachedStars(const std::vector<const ItemStarsConfig*>& stars, int level) {
    return static_cast<int>(
        std::ranges::count_if(stars, [level](const ItemStarsConfig* star) { return star->Levels <= level; }));
}

CalculateItemsCapLevelSystem::CalculateItemsCapLevelSystem() = default;

std::vector<const ItemStarsConfig*> CalculateItemsCapLevelSystem::GetStarsData(int itemId) const {
    return _itemsFactory->GetItemStarsConfigs(itemId);
}

bool CalculateItemsCapLevelSystem::ItemIsCapLevel(const ItemData& item) const {
    const auto stars = GetStarsData(item.GetId());
    // The empty check comes first because back() needs at least one row.
    return !stars.empty() && item.GetLevel() >= stars.back()->Levels;
}

} // namespace tillside
