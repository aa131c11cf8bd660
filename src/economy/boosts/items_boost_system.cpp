/*
 * Sets the stack of each item's star boost, either to a given height or from the item's level. The
 * recount at scene start writes the data directly, so it replaces the loaded stack without raising
 * PlayEvent.
 */
#include "economy/boosts/items_boost_system.h"

#include "economy/boosts/boost_system.h"
#include "economy/ports/level_rooms.h"

#include <algorithm>

namespace tillside {

ItemsBoostSystem::ItemsBoostSystem() = default;

void ItemsBoostSystem::UpdateItemBoost(int itemId, int counter) {
    if (Boost* boost = _boosts->GetBoost(BoostSourceType::TargetItemBoost, itemId))
        _boosts->SetStack(*boost, counter);
}

void ItemsBoostSystem::RecalculateItemStarBoosts() {
    for (const ItemData* item : _items->GetItemsData()) {
        Boost* boost = _boosts->GetBoost(BoostSourceType::TargetItemBoost, item->GetId());
        if (!boost)
            continue;
        // Working on a copy keeps the target and the remaining time when there are stars.
        BoostData data = boost->GetData();
        data.Counter = CountStars(*item);
        data.State = data.Counter > 0 ? BoostState::Active : BoostState::None;
        boost->SetData(data, /*clear=*/data.Counter == 0);
    }
}

int ItemsBoostSystem::CountStars(const ItemData& item) const {
    // A star counts from its exact level on: with stars at 10, 25 and 50, level 25 gives 2.
    const auto isReached = [&](const ItemStarsConfig* star) { return star->Levels <= item.GetLevel(); };
    return static_cast<int>(std::ranges::count_if(_items->GetItemStarsConfigs(item.GetId()), isReached));
}

} // namespace tillside
