/*
 * Copies the level's share of a main or event table into a separate LevelTables. Both overloads of
 * Of go through the one template, as the two table types share these field names.
 */
#include "core/balance/level_tables.h"

#include "core/balance/balance_config.h"
#include "core/balance/event_balance.h"

namespace tillside {
namespace {

// The vectors are copied, so pointers into the result do not point into the table. A field left
// out here would silently keep its default.
LevelTables RowsOf(const auto& table) {
    return {
        .Currencies = table.Currencies,
        .Boosts = table.Boosts,
        .Boxes = table.Boxes,
        .Progressions = table.Progressions,
        .ProfitUpgrades = table.ProfitUpgrades,
        .Items = table.Items,
        .ItemCaps = table.ItemCaps,
        .ItemStars = table.ItemStars,
        .CharacterCards = table.CharacterCards,
        .CharacterCardUpgradeConfigs = table.CharacterCardUpgradeConfigs,
        .Photos = table.Photos,
        .Tasks = table.Tasks,
        .Tutorial = table.Tutorial,
        .StartVisitorsCount = static_cast<float>(table.StartVisitorsCount),
        .SpawnVisitorsDelay = table.SpawnVisitorsDelay,
    };
}

} // namespace

LevelTables LevelTables::Of(const BalanceConfig& table) {
    return RowsOf(table);
}

LevelTables LevelTables::Of(const GameEventBalanceBase& table) {
    return RowsOf(table);
}

} // namespace tillside
