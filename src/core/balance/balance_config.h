#pragma once

#include "core/balance/base_balance_config.h"
#include "core/balance/level_tables.h"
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

// The main game's table, less what each level has of its own (LevelTables): the locations, the ranks, the store, the
// features that only the main level has, and the numbers that every level shares. A level service reads these through
// GameBalanceConfigs::MainGame(), so that it never takes the main game's rows for its own level's by accident.
struct MainGameTables {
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
    float CiviliansSpeedMinK = 0.8f;
    int ManagerSetMaxSlots = 0;

    // The store.
    float BoxCountForReward = 0;
    float StoreSaleOfferTimer = 0;
    // The copies of each offer of the card store, and the tokens that a copy costs there by its card's quality.
    int CardStoreOfferCopies = 0;
    int CardStoreCommonPrice = 0;
    int CardStoreRarePrice = 0;
    int CardStoreEpicPrice = 0;
    int CardStoreLegendaryPrice = 0;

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
    std::vector<ChatConfig> Chats;
    std::vector<ItemConfig> Items_base;
    std::vector<ItemCardConfig> ItemsCardsConfig;
    std::vector<ItemCardUpgradeConfig> ItemsCardsUpgradeConfig;
    std::vector<TaskConfig> Merge2Tasks;
    std::vector<LevelCustomerOrderConfig> LevelCustomerOrders;
    std::vector<RankConfig> RankConfigs;
    std::vector<InventoryItemConfig> InventoryItems;
    std::vector<Merge2Config> Merge2Objects;
    std::vector<Merge2BoxConfig> Merge2Boxes;
    mutable std::vector<InAppsConfig> InApps; // the currency offer is priced anew each time it is shown
    std::vector<BoxFreeRewardConfig> FreeBoxRewards;
    std::vector<SecondaryUpgradeConfig> SecondaryUpgrades;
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

    RECORD(SoftCurrency, ReturnWindowHardPrice, ReturnWindowShowOfflineTime, OfflineIncomeReduceK,
           CameraSensitivityValue, MaxOfflineTime, TimeToHardConversionRate, HardToTavokiCoinConversionRate,
           ProfitsUpgradesOfferNeedSoftRate, ProfitsUpgradesOfferMinPrice, ProfitsUpgradesOfferMaxPrice,
           BattlePassDuration, RecieveOrderTime, CiviliansSpeedMinK, ManagerSetMaxSlots, BoxCountForReward,
           StoreSaleOfferTimer, CardStoreOfferCopies, CardStoreCommonPrice, CardStoreRarePrice, CardStoreEpicPrice,
           CardStoreLegendaryPrice, ItemsCardsUnlockRegion, BattlePassOpenedLevel, PiggyBankOpenedLevel,
           TargetingOrderOpenedLevel, EventsOpenedLevel, WorkerSelectLevelId, WorkerSelectTutorialId,
           ItemsCardsTutorialId, ItemsCardsTutorialStep, ManagerSetTutorialId, MinRankToPlayEvent, EventTutorialId,
           TargetingOrderTimer, TargetingOrderChance, TargetingOrderHardPrice, TargetOrderFreeSelectTimer,
           GameResetPrestige, GameResetLevel, GameResetSpecialRewardLevel, MinCashTipsAmount, LevelConfigs, Chats,
           Items_base, ItemsCardsConfig, ItemsCardsUpgradeConfig, Merge2Tasks, LevelCustomerOrders, RankConfigs,
           InventoryItems, Merge2Objects, Merge2Boxes, InApps, FreeBoxRewards, SecondaryUpgrades, EventsData,
           AssetBundles, RemoteSprites, Collections, BattlePassRewards, BattlePassTasks, PiggyBankConfig,
           PiggyBankTasks, GameResetConfig, ChainOffers, ChainOfferRewards, CharacterCardsOffers, Achievements)
};

// The main table of the game: the main level's own tables and all the rest.
struct BalanceConfig final : BaseBalanceConfig, MainGameTables, LevelTables {
    void OnParsed() override;
    void LoadFromJson(std::string_view json) override;

    RECORD_OF_BASES(MainGameTables, LevelTables)
};

} // namespace tillside
