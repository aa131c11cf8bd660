#pragma once

#include <vector>

namespace tillside {

struct BalanceConfig;
struct BoostConfig;
struct BoxConfig;
struct CharacterCardConfig;
struct CharacterCardUpgradeConfig;
struct CurrencyConfig;
struct GameEventBalanceBase;
struct ItemCapConfig;
struct ItemConfig;
struct ItemStarsConfig;
struct PhotoConfig;
struct ProfitUpgradesConfig;
struct ProgressionConfig;
struct TaskConfig;
struct TutorialConfig;

// The rows that the loaded level plays by: the main table's, or a live event's. Each level binds one.
// Tables last for the whole run, so a service may keep pointers to their rows.
struct LevelTables {
    static LevelTables Of(const BalanceConfig& table);
    static LevelTables Of(const GameEventBalanceBase& table);

    const std::vector<CurrencyConfig>& Currencies;
    const std::vector<BoostConfig>& Boosts;
    const std::vector<BoxConfig>& Boxes;
    const std::vector<ProgressionConfig>& Progressions;
    const std::vector<ProfitUpgradesConfig>& ProfitUpgrades;
    const std::vector<ItemConfig>& Items;
    const std::vector<ItemCapConfig>& ItemCaps;
    const std::vector<ItemStarsConfig>& ItemStars;
    const std::vector<CharacterCardConfig>& CharacterCards;
    const std::vector<CharacterCardUpgradeConfig>& CharacterCardUpgradeConfigs;
    const std::vector<PhotoConfig>& Photos;
    const std::vector<TaskConfig>& Tasks;
    const std::vector<TutorialConfig>& Tutorial;

    float StartVisitorsCount;
    float SpawnVisitorsDelay;
};

} // namespace tillside
