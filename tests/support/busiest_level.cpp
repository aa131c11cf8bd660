/*
 * Finds the last main game level and builds it up fully, working on the rooms' data and upgrades
 * directly, with no taps.
 */
#include "support/busiest_level.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "economy/ports/level_rooms.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "engine/container/container.h"
#include "world/items/item_view.h"
#include "world/items/item_views.h"

#include <algorithm>

namespace tillside {

int BusiestLevelId(Container& scope) {
    const auto& levels = scope.Resolve<GameBalanceConfigs>().DefaultBalance().LevelConfigs;
    // The search runs from the back, so levels of other types after the last main game one are
    // passed over. Without a main game level the id is 0.
    const auto last = std::ranges::find(levels.rbegin(), levels.rend(), LevelType::MainGame, &LevelConfig::LevelType);
    return last == levels.rend() ? 0 : last->Id;
}

void BuildEveryRoom(Container& level) {
    auto& items = level.Resolve<IItemsFactory>();
    for (ItemView* room : level.Resolve<IItemViews>().GetItemViews()) {
        ItemData& item = *room->GetItemData();
        item.Unlock();
        // The last stars config holds the highest level. The loop ends only because each Upgrade
        // raises the item's level.
        while (item.GetLevel() < items.GetItemStarsConfigs(item.GetId()).back()->Levels)
            items.Upgrade(item);
        room->ForceUnlock();
    }
}

void BuildEverything(Container& level) {
    BuildEveryRoom(level);
    auto& profits = level.Resolve<IProfitUpgradesSystem>();
    for (const ProfitUpgradesConfig* upgrade : profits.GetUpgrades())
        profits.UseUpgrade(*upgrade);
}

} // namespace tillside
