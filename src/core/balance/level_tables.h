#pragma once

#include "core/balance/rows/asset_rows.h"
#include "core/balance/rows/boost_rows.h"
#include "core/balance/rows/box_rows.h"
#include "core/balance/rows/character_card_rows.h"
#include "core/balance/rows/currency_rows.h"
#include "core/balance/rows/item_rows.h"
#include "core/balance/rows/task_rows.h"
#include "core/balance/rows/tutorial_rows.h"
#include "core/balance/rows/upgrade_rows.h"

namespace tillside {

// What a level plays by: the rows and numbers that each kind of level has of its own. The main table holds the main
// game's, and a live event's asset its own; each level binds the one that it runs on, and its services read them only
// here. Tables last for the whole run, so a service may keep pointers to their rows.
struct LevelTables {
    float StartVisitorsCount = 1;
    float SpawnVisitorsDelay = 1; // seconds

    std::vector<CurrencyConfig> Currencies;
    std::vector<BoostConfig> Boosts;
    std::vector<BoxConfig> Boxes;
    std::vector<ProgressionConfig> Progressions;
    std::vector<ProfitUpgradesConfig> ProfitUpgrades;
    std::vector<ItemConfig> Items;
    std::vector<ItemCapConfig> ItemCaps;
    std::vector<ItemStarsConfig> ItemStars;
    std::vector<CharacterCardConfig> CharacterCards;
    std::vector<CharacterCardUpgradeConfig> CharacterCardUpgradeConfigs;
    std::vector<PhotoConfig> Photos;
    std::vector<TaskConfig> Tasks;
    std::vector<TutorialConfig> Tutorial;

    RECORD(StartVisitorsCount, SpawnVisitorsDelay, Currencies, Boosts, Boxes, Progressions, ProfitUpgrades, Items,
           ItemCaps, ItemStars, CharacterCards, CharacterCardUpgradeConfigs, Photos, Tasks, Tutorial)
};

} // namespace tillside
