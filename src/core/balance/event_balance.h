#pragma once

#include "core/balance/base_balance_config.h"
#include "core/balance/rows/asset_rows.h"
#include "core/balance/rows/boost_rows.h"
#include "core/balance/rows/box_rows.h"
#include "core/balance/rows/character_card_rows.h"
#include "core/balance/rows/currency_rows.h"
#include "core/balance/rows/event_rows.h"
#include "core/balance/rows/item_rows.h"
#include "core/balance/rows/task_rows.h"
#include "core/balance/rows/tutorial_rows.h"
#include "core/balance/rows/upgrade_rows.h"
#include "core/vocabulary/event_type.h"

namespace tillside {

// One live event: who it is to the server, how it looks, what it awards, and the content of its level.
struct GameEventBalanceBase : BaseBalanceConfig {
    int Id = 0;
    std::string Name; // on the server
    int Level = 0;
    EventType Type{};
    std::string TitleToken;
    std::string SceneName;
    std::string ButtonIconSpriteName;
    std::string WindowBannerSpriteName;
    std::string OfferBannerSpriteName;
    std::string LoaderWindowSpriteName;
    int StartVisitorsCount = 0;
    float SpawnVisitorsDelay = 0;

    // Milestones in the order they are reached, and ranges of places from the best down.
    std::vector<EventRewardConfig> Rewards;
    std::vector<LeaderboardRewardConfig> Leaderboard;

    // What the event's level reads in place of the main table.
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

    void OnParsed() override;
    void LoadFromJson(std::string_view json) override;

    RECORD(Id, Name, Level, Type, TitleToken, SceneName, ButtonIconSpriteName, WindowBannerSpriteName,
           OfferBannerSpriteName, LoaderWindowSpriteName, StartVisitorsCount, SpawnVisitorsDelay, Rewards, Leaderboard,
           Currencies, Boosts, Boxes, Progressions, ProfitUpgrades, Items, ItemCaps, ItemStars, CharacterCards,
           CharacterCardUpgradeConfigs, Photos, Tasks, Tutorial)
};

// The registry holds one table of each type, so each template has a type of its own.
struct Event1Balance final : GameEventBalanceBase {};
struct Event2Balance final : GameEventBalanceBase {};

// The points on the map of an energy event.
struct EnergyEventBalance final : BaseBalanceConfig {
    std::vector<EnergyEventPointConfig> Points;

    void OnParsed() override;
    void LoadFromJson(std::string_view json) override;

    RECORD(Points)
};

} // namespace tillside
