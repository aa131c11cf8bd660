#pragma once

#include "core/balance/base_balance_config.h"
#include "core/balance/rows/asset_rows.h"
#include "core/balance/rows/boost_rows.h"
#include "core/balance/rows/box_rows.h"
#include "core/balance/rows/character_card_rows.h"
#include "core/balance/rows/currency_rows.h"
#include "core/balance/rows/event_rows.h"
#include "core/balance/rows/inventory_rows.h"
#include "core/balance/rows/item_rows.h"
#include "core/balance/rows/level_rows.h"
#include "core/balance/rows/merge2_rows.h"
#include "core/balance/rows/phone_rows.h"
#include "core/balance/rows/season_rows.h"
#include "core/balance/rows/store_rows.h"
#include "core/balance/rows/task_rows.h"
#include "core/balance/rows/tutorial_rows.h"
#include "core/balance/rows/upgrade_rows.h"

namespace tillside {

// The main table of the game. A level's services read the lists that a live event replaces from LevelTables instead.
struct BalanceConfig final : BaseBalanceConfig {
    // The way back from time offline.
    GameParamType SoftCurrency{};
    int ReturnWindowHardPrice = 0;
    double ReturnWindowShowOfflineTime = 200000;
    float OfflineIncomeReduceK = 0;

    // Input, limits and exchange rates.
    float CameraSensitivityValue = 0.55f;
    double MaxOfflineTime = 0;
    float TimeToHardConversionRate = 0;
    float HardToTavokiCoinConversionRate = 0;
    float ProfitsUpgradesOfferNeedSoftRate = 0;
    int ProfitsUpgradesOfferMinPrice = 0;
    int ProfitsUpgradesOfferMaxPrice = 0;
    int BattlePassDuration = 0;

    // Visitors and staff.
    float RecieveOrderTime = 2;
    float StartVisitorsCount = 1;
    float SpawnVisitorsDelay = 1;
    float CiviliansSpeedMinK = 0.8f;
    int ManagerSetMaxSlots = 0;

    // The store.
    float BoxCountForReward = 0;
    float StoreSaleOfferTimer = 0;

    // Where each feature opens, and the tutorial that presents it.
    int ItemsCardsUnlockRegion = 0;
    int BattlePassOpenedLevel = 0;
    int PiggyBankOpenedLevel = 0;
    int TargetingOrderOpenedLevel = 0;
    int EventsOpenedLevel = 0;
    int WorkerSelectLevelId = 0;
    int WorkerSelectTutorialId = 0;
    int ItemsCardsTutorialId = 0;
    int ItemsCardsTutorialStep = 0;
    int ManagerSetTutorialId = 0;
    int MinRankToPlayEvent = 0;
    int EventTutorialId = 0;

    // Targeted orders.
    double TargetingOrderTimer = 0;
    float TargetingOrderChance = 0;
    float TargetingOrderHardPrice = 0;
    float TargetOrderFreeSelectTimer = 0;

    // The prestige reset and cash tips.
    int GameResetPrestige = 0;
    int GameResetLevel = 0;
    int GameResetSpecialRewardLevel = 0;
    int MinCashTipsAmount = 0;

    // The lists, each imported from the sheet of its name.
    std::vector<LevelConfig> LevelConfigs;
    std::vector<BoostConfig> Boosts;
    std::vector<ProgressionConfig> Progressions;
    std::vector<TutorialConfig> Tutorial;
    std::vector<ChatConfig> Chats;
    std::vector<ItemConfig> Items_base;
    std::vector<ItemConfig> Items;
    std::vector<ItemCapConfig> ItemCaps;
    std::vector<ItemStarsConfig> ItemStars;
    std::vector<ItemCardConfig> ItemsCardsConfig;
    std::vector<ItemCardUpgradeConfig> ItemsCardsUpgradeConfig;
    std::vector<CurrencyConfig> Currencies;
    std::vector<TaskConfig> Tasks;
    std::vector<TaskConfig> Merge2Tasks;
    std::vector<LevelCustomerOrderConfig> LevelCustomerOrders;
    std::vector<ProfitUpgradesConfig> ProfitUpgrades;
    std::vector<RankConfig> RankConfigs;
    std::vector<CharacterCardConfig> CharacterCards;
    std::vector<InventoryItemConfig> InventoryItems;
    std::vector<Merge2Config> Merge2Objects;
    std::vector<Merge2BoxConfig> Merge2Boxes;
    std::vector<PhotoConfig> Photos;
    mutable std::vector<InAppsConfig> InApps; // the currency offer is priced anew each time it is shown
    std::vector<BoxFreeRewardConfig> FreeBoxRewards;
    std::vector<BoxConfig> Boxes;
    std::vector<SecondaryUpgradeConfig> SecondaryUpgrades;
    std::vector<CharacterCardUpgradeConfig> CharacterCardUpgradeConfigs;
    std::vector<EventData> EventsData;
    std::vector<AssetBundleConfig> AssetBundles;
    std::vector<RemoteSpriteConfig> RemoteSprites;
    std::vector<CollectionConfig> Collections;
    std::vector<BattlePassRewardData> BattlePassRewards;
    std::vector<TaskConfig> BattlePassTasks;
    std::vector<tillside::PiggyBankConfig> PiggyBankConfig;
    std::vector<PiggyBankTaskConfig> PiggyBankTasks;
    std::vector<tillside::GameResetConfig> GameResetConfig;
    std::vector<ChainOfferConfig> ChainOffers;
    std::vector<ChainOfferRewardsConfig> ChainOfferRewards;
    std::vector<CharacterCardsOfferConfig> CharacterCardsOffers;
    std::vector<AchievementConfig> Achievements;

    void OnParsed() override;
    void LoadFromJson(std::string_view json) override;

    RECORD(SoftCurrency, ReturnWindowHardPrice, ReturnWindowShowOfflineTime, OfflineIncomeReduceK,
           CameraSensitivityValue, MaxOfflineTime, TimeToHardConversionRate, HardToTavokiCoinConversionRate,
           ProfitsUpgradesOfferNeedSoftRate, ProfitsUpgradesOfferMinPrice, ProfitsUpgradesOfferMaxPrice,
           BattlePassDuration, RecieveOrderTime, StartVisitorsCount, SpawnVisitorsDelay, CiviliansSpeedMinK,
           ManagerSetMaxSlots, BoxCountForReward, StoreSaleOfferTimer, ItemsCardsUnlockRegion, BattlePassOpenedLevel,
           PiggyBankOpenedLevel, TargetingOrderOpenedLevel, EventsOpenedLevel, WorkerSelectLevelId,
           WorkerSelectTutorialId, ItemsCardsTutorialId, ItemsCardsTutorialStep, ManagerSetTutorialId,
           MinRankToPlayEvent, EventTutorialId, TargetingOrderTimer, TargetingOrderChance, TargetingOrderHardPrice,
           TargetOrderFreeSelectTimer, GameResetPrestige, GameResetLevel, GameResetSpecialRewardLevel,
           MinCashTipsAmount, LevelConfigs, Boosts, Progressions, Tutorial, Chats, Items_base, Items, ItemCaps,
           ItemStars, ItemsCardsConfig, ItemsCardsUpgradeConfig, Currencies, Tasks, Merge2Tasks, LevelCustomerOrders,
           ProfitUpgrades, RankConfigs, CharacterCards, InventoryItems, Merge2Objects, Merge2Boxes, Photos, InApps,
           FreeBoxRewards, Boxes, SecondaryUpgrades, CharacterCardUpgradeConfigs, EventsData, AssetBundles,
           RemoteSprites, Collections, BattlePassRewards, BattlePassTasks, PiggyBankConfig, PiggyBankTasks,
           GameResetConfig, ChainOffers, ChainOfferRewards, CharacterCardsOffers, Achievements)
};

} // namespace tillside
