/*
 * Fills a main game level's scope with its systems and decides whether their saves are loaded. The
 * level's tables, save keys and policy go in first, then two services, the bindings shared through
 * BaseLevelInstaller, and the main game's own list. Since a system's place in the list is also its
 * turn in each phase, in the saves and in each frame, moving a line changes behaviour even where
 * everything still resolves. The merge board comes last, and only when the project settings ask
 * for it.
 */
#include "app/installers/main_game_level_installer.h"

#include "app/cheats_system.h"
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/bus/app_event_provider.h"
#include "core/lifecycle/lifecycle.h"
#include "core/loading/level_policy.h"
#include "core/media/push_notification_system.h"
#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "economy/boosts/boost_system.h"
#include "economy/boosts/items_boost_system.h"
#include "economy/boxes/reward_generate_system.h"
#include "economy/boxes/store_box_storage_system.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/cards/character_cards_inventory_system.h"
#include "economy/cards/character_cards_silent_control_system.h"
#include "economy/currency/currency_conversion_system.h"
#include "economy/currency/currency_listener_system.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math_rework_system.h"
#include "economy/formulas/math_system.h"
#include "economy/income/calculation_offline_system.h"
#include "economy/income/calculation_system.h"
#include "economy/income/level_offline_system.h"
#include "economy/income/offline_income_system.h"
#include "economy/inventory/inventory_system.h"
#include "economy/inventory/targets_inventory_controller.h"
#include "economy/prestige/game_reset_system.h"
#include "economy/rewards/rank_system.h"
#include "economy/rewards/reward_system.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "economy/upgrades/secondary_upgrades_system.h"
#include "engine/container/pool.h"
#include "events/framework/event_claim_journal.h"
#include "events/framework/event_collect_reward_system.h"
#include "events/framework/game_event_system.h"
#include "events/framework/leaderboard_system.h"
#include "minigame/merge2/merge2_module.h"
#include "online/analytics/play_time_system.h"
#include "online/saves/save_system.h"
#include "phone/chat/chat_system.h"
#include "phone/collections/collections_system.h"
#include "phone/gallery/gallery_system.h"
#include "phone/mailbox/mailbox_system.h"
#include "progression/actions/actions_response_system.h"
#include "progression/actions/task_action_runner.h"
#include "progression/badges/badges_factory.h"
#include "progression/battle_pass/battle_pass_system.h"
#include "progression/battle_pass/battle_pass_task_system.h"
#include "progression/battle_pass/battle_pass_task_tutorial_system.h"
#include "progression/daily_rewards/daily_rewards_system.h"
#include "progression/tasks/game_task_logic_system.h"
#include "progression/tasks/game_task_system.h"
#include "progression/tasks/hints/tasks_tutorial_system.h"
#include "progression/tasks/views/task_complete_fx_play_system.h"
#include "progression/tasks/views/task_icons.h"
#include "progression/tutorial/start_tutorial_system.h"
#include "progression/tutorial/tutorial_bindings.h"
#include "progression/tutorial/tutorial_system.h"
#include "screens/locations/locations.h"
#include "screens/upgrades/profit_upgrade_line_factory.h"
#include "store/boxes/box_purchase_system.h"
#include "store/offers/chain_offers_system.h"
#include "store/offers/offer_packs_system.h"
#include "store/piggy_bank/piggy_bank_system.h"
#include "store/purchases/card_store_system.h"
#include "store/purchases/character_cards_offers_system.h"
#include "store/purchases/hard_price_sale_system.h"
#include "store/purchases/in_app_reward_system.h"
#include "store/purchases/in_app_system.h"
#include "store/purchases/starter_pack_sale_system.h"
#include "store/purchases/store_goods_system.h"
#include "store/window/store_badges_system.h"
#include "ui/windows/windows_system.h"
#include "world/bindings/crowd_bindings.h"
#include "world/bindings/world_view_bindings.h"
#include "world/characters/slots/manager_slots_system.h"
#include "world/characters/slots/worker_slots_system.h"
#include "world/characters/spawning/spawn_character_system.h"
#include "world/characters/spawning/worker_spawn_system.h"
#include "world/items/characters_management_system.h"
#include "world/items/item_caps.h"
#include "world/items/item_purchase_system.h"
#include "world/items/item_stars_system.h"
#include "world/items/items_bubble_system.h"
#include "world/items/items_card_system.h"
#include "world/items/items_factory.h"
#include "world/items/product_order_system.h"
#include "world/map/points/map_points_factory.h"
#include "world/map/queues/queue_system.h"
#include "world/tips/cash_tips_system.h"
#include "world/views/profit_upgrade_box_view.h"

namespace tillside {

namespace {

// For developers, who play the merge board: its button on the HUD opens once the level has loaded its flags.
class Merge2Unlock final : public IInitSceneObjects {
public:
    void InitSceneObjects() override { _flags->Set(GameFlag::MiniGameButtonUnlocked, FlagScope::Global); }

private:
    // ProjectInstaller binds the flags in the project's scope, so this sets the flag on the
    // project's own object and the level needs no binding for it.
    Inject<GameFlags> _flags{this};
};

} // namespace

REGISTER_COMPONENT(MainGameLevelInstaller);

MainGameLevelInstaller::MainGameLevelInstaller() = default;

// The order is that of every phase, of the saves and of the frame loop.
void MainGameLevelInstaller::InstallBindings(Container& scope) {
    // First, so that the tables, keys and policy are already in the scope when the base installer
    // and the systems below are bound.
    BindLevelData(scope);
    scope.Bind<AppEventProvider>();
    scope.BindSelf<PushNotificationSystem>();
    // The base installer's systems take their turns after the event provider and the push
    // notifications and before the whole list below. Moving this call would shift all of them at
    // once.
    BaseLevelInstaller::InstallBindings(scope);

    // An example of what the order means: CurrencySystem stands above RewardSystem, and that above
    // InventorySystem, so in each phase the currencies have had their turn when the rewards come,
    // and the rewards when the inventory comes.
    scope.Bind<MathReworkSystem>();
    scope.Bind<PlayTimeSystem>();
    // GamePauseSystem asks for the level's offline time and offline calculation as optional.
    // Binding them here is what lets it credit the time away on a return; a level that binds
    // neither gets no such credit.
    scope.Bind<LevelOfflineSystem>();
    scope.BindSelf<OfflineIncomeSystem>();
    scope.Bind<CalculationOfflineSystem>();
    scope.Bind<ItemsFactory>();
    scope.Bind<ItemsBoostSystem>();
    scope.Bind<ItemStarsSystem>();
    scope.Bind<MapPointsFactory>();
    scope.Bind<ProductOrderSystem>();
    scope.Bind<CharactersManagementSystem>();
    scope.Bind<RankSystem>();
    scope.Bind<RewardGenerateSystem>();
    scope.Bind<CharacterCardSystem>();
    // Helpers like this one, BindTutorialActions and BindTraffic add their bindings at the point
    // of the call, so their place in the list counts just as that of a single Bind does.
    BindCharacters(scope);
    scope.Bind<CharacterCardsFactory>();
    scope.Bind<CharacterCardsSilentControlSystem>();
    scope.Bind<CharacterCardsInventorySystem>();
    scope.Bind<SecondaryUpgradesSystem>();
    scope.Bind<InAppSystem>();
    // Stands ahead of OfferPacksSystem, so it has its turn before the packs do in each phase.
    scope.Bind<OfferPacksDisableReopenSystem>();
    scope.Bind<InAppRewardSystem>();
    scope.Bind<StarterPackSaleSystem>();
    scope.Bind<OfferPacksSystem>();
    // GamePauseSystem takes this and CharacterCardsOffersSystem as optional too, and recalculates
    // their timers on a return once they are bound.
    scope.Bind<ChainOffersSystem>();
    scope.Bind<PiggyBankSystem>();
    scope.Bind<CharacterCardsOffersSystem>();
    scope.BindSelf<HardPriceSaleSystem>();
    scope.BindSelf<StoreGoodsSystem>();
    scope.BindSelf<CardStoreSystem>();
    scope.Bind<CalculateHardCurrency>();
    scope.Bind<CurrencySystem>();
    scope.Bind<CurrencyListenerSystem>();
    scope.Bind<QueueSystem>();
    // Some of what the cheats inject, such as the inventory, the spawning and the battle pass, is
    // bound further down. The list is thus an order of turns, not of dependencies, and a system
    // may inject one that stands below it.
    scope.Bind<CheatsSystem>();
    scope.Bind<RewardSystem>();
    scope.Bind<BoostSystem>();
    // Not an alternative to MathReworkSystem: both are bound in every main game level, the other
    // one near the top of the list.
    scope.Bind<MathSystem>();
    scope.Bind<CurrencyConversionSystem>();
    scope.Bind<ProfitUpgradesSystem>();
    scope.Bind<SpawnCharacterSystem>();
    scope.Bind<WorkerSpawnSystem>();
    scope.Bind<WorkerSlotsSystem>();
    scope.Bind<ManagerSlotsSystem>();
    scope.Bind<InventorySystem>();
    scope.Bind<TargetsInventoryController>();
    scope.Bind<GameTaskSystem>();
    scope.BindSelf<TaskActionRunner>();
    scope.Bind<GameTaskLogicSystem>();
    scope.BindSelf<BaseGameTaskLoadingIconSystem>();
    scope.Bind<TasksTutorialSystem>();
    // The battle pass comes before its tasks, which repeat the sequence of the game's tasks above:
    // the task system, then its logic, then its tutorial.
    scope.Bind<BattlePassSystem>();
    scope.Bind<BattlePassTaskSystem>();
    scope.Bind<BattlePassTaskLogicSystem>();
    scope.Bind<BattlePassTaskTutorialSystem>();
    scope.Bind<DailyRewardsSystem>();
    scope.Bind<CalculationSystem>();
    scope.BindSelf<Locations>();
    scope.Bind<BadgesFactory>();
    scope.Bind<StoreBadgesSystem>();
    scope.Bind<TutorialSystem>();
    BindTutorialActions(scope);
    scope.Bind<StartTutorialSystem>();
    scope.Bind<ItemsCardSystem>();
    scope.Bind<ActionsResponseSystem>();
    scope.Bind<GameResetSystem>();
    scope.BindSelf<EventCollectRewardSystem>();
    scope.Bind<EventClaimJournal>();
    scope.Bind<GameEventSystem>();
    scope.Bind<LeaderboardSystem>();
    BindTraffic(scope);
    scope.Bind<StoreBoxStorageSystem>();
    scope.Bind<MailboxSystem>();
    scope.Bind<GallerySystem>();
    scope.Bind<CollectionsSystem>();
    scope.Bind<ChatSystem>();
    scope.BindSelf<BoxPurchaseSystem>();
    scope.Bind<CalculateItemsCapLevelSystem>();
    scope.BindSelf<ItemPurchaseSystem>();
    scope.Bind<ItemsBubbleSystem>();
    scope.Bind<CashTipsSystem>();
    // The CashTips option belongs with CashTipsSystem, bound just above; a change to one concerns
    // the other.
    BindWorldViews(scope, {.CashTips = true, .CashFx = "CashFx", .CashFxGroup = "CashFxs"});
    scope.Bind<TaskCompleteFxPlaySystem>();

    scope.BindSelf<ProfitUpgradeLineFactory>();
    scope.BindSelf<ViewPool<ProfitUpgradeLineView>>(20, "ProfitsStoreWindowItem", "ProfitUpgradeLines");
    scope.BindSelf<ProfitUpgradeBoxFactory>();
    scope.BindSelf<ViewPool<ProfitUpgradeBoxView>>(20, "ProfitUpgradeBoxView", "ProfitUpgradeBoxViews");

    // The setting is read once, while the level is installed, so changing it later neither adds
    // the merge board to this level nor takes it away. Application binds the settings in the
    // project's scope before any level exists.
    if (scope.Resolve<ProjectSettings>().Merge2) {
        BindMerge2(scope, GetNode());
        // Bound last, so the button's flag is set after the systems above have had their turn in
        // InitSceneObjects.
        scope.Bind<Merge2Unlock>();
    }
}

// The main game's own tables, and the keys and rules that stored saves and the main game's play expect.
void MainGameLevelInstaller::BindLevelData(Container& scope) {
    // The explicit type lets systems ask for const LevelTables without knowing that the main game
    // takes its tables from the default balance. Application has bound GameBalanceConfigs in the
    // project's scope by then.
    scope.BindInstance<const LevelTables>(scope.Resolve<GameBalanceConfigs>().DefaultBalance());
    scope.BindSelf<SaveKeys>();
    scope.BindSelf<LevelPolicy>();
}

// On a clear load nothing is loaded here, whatever clearData says. Otherwise clearData is handed
// on to LoadSystems unchanged.
void MainGameLevelInstaller::LoadSave(bool clearData) {
    if (!_saves->IsClearLoad())
        LoadSystems(clearData);
}

} // namespace tillside
