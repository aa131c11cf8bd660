/*
 * Fills a live event's level scope with its data and services, for whichever set of names the
 * Services struct supplies. InstallBindings first binds the balance table, save keys and level
 * policy, then what the base installer adds, then the rest one by one, taking S:: members where
 * the templates may differ and naming shared classes directly elsewhere. The sequence of these
 * calls is itself behaviour, so a new binding belongs at the place where its phases, load and
 * update should run.
 */
#include "events/level/event_level_installer.h"

#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/bus/app_event_provider.h"
#include "core/loading/level_policy.h"
#include "core/media/push_notification_system.h"
#include "core/resources/asset_bundles_system.h"
#include "economy/currency/currency_conversion_system.h"
#include "economy/currency/currency_listener_system.h"
#include "economy/income/calculation_system.h"
#include "economy/income/level_offline_system.h"
#include "economy/income/offline_income_system.h"
#include "economy/rewards/rank_system.h"
#include "engine/base/error.h"
#include "engine/container/pool.h"
#include "events/framework/event_claim_journal.h"
#include "events/framework/event_collect_reward_system.h"
#include "events/framework/event_milestone_progress_system.h"
#include "events/framework/game_event_system.h"
#include "events/framework/leaderboard_system.h"
#include "events/level/event1_level_installer.h"
#include "events/level/event1_services.h"
#include "events/level/event2_level_installer.h"
#include "events/level/event2_services.h"
#include "online/analytics/play_time_system.h"
#include "phone/mailbox/mailbox_system.h"
#include "progression/actions/task_action_runner.h"
#include "progression/tasks/views/task_complete_fx_play_system.h"
#include "progression/tasks/views/task_icons.h"
#include "progression/tutorial/tutorial_bindings.h"
#include "screens/upgrades/profit_upgrade_line_factory.h"
#include "store/boxes/box_purchase_system.h"
#include "store/offers/offer_packs_system.h"
#include "store/purchases/hard_price_sale_system.h"
#include "store/purchases/in_app_reward_system.h"
#include "store/purchases/in_app_system.h"
#include "store/purchases/store_goods_system.h"
#include "store/window/store_badges_system.h"
#include "ui/windows/windows_system.h"
#include "world/bindings/crowd_bindings.h"
#include "world/bindings/world_view_bindings.h"
#include "world/items/characters_management_system.h"
#include "world/items/item_purchase_system.h"
#include "world/items/item_stars_system.h"
#include "world/items/items_bubble_system.h"
#include "world/items/product_order_system.h"
#include "world/map/points/map_points_factory.h"
#include "world/map/queues/queue_system.h"
#include "world/views/profit_upgrade_box_view.h"

namespace tillside {

// The member bodies are visible only in this source, so other sources link against the explicit
// instantiations at its end; a further Services type needs a line there.
template <class Services>
EventLevelInstaller<Services>::EventLevelInstaller() = default;

// The order is that of every phase, of the saves and of the frame loop. The shared groups bind the characters, the
// traffic and the world's views with their pools where their first system stands.
template <class Services>
void EventLevelInstaller<Services>::InstallBindings(Container& scope) {
    using S = Services;
    // Runs first, so a missing table throws before this method has bound anything, and the table,
    // keys and policy precede the services that inject them.
    BindLevelData(scope);
    scope.Bind<AssetBundlesSystem>();
    scope.Bind<AppEventProvider>();
    scope.BindSelf<PushNotificationSystem>();
    // The qualified name calls the base version directly; an unqualified call would enter this
    // override again without end.
    BaseLevelInstaller::InstallBindings(scope);

    scope.Bind<PlayTimeSystem>();
    // S:: names are looked up in the Services type, so a member that Event2Services redeclares
    // hides the inherited one, and the others fall back to the first template's. The typename is
    // needed because the compiler can't tell that a dependent name is a type.
    scope.Bind<typename S::ItemsFactory>();
    scope.Bind<typename S::ItemsBoostSystem>();
    scope.Bind<ItemStarsSystem>();
    scope.Bind<MapPointsFactory>();
    scope.Bind<typename S::GallerySystem>();
    scope.Bind<ProductOrderSystem>();
    scope.Bind<CharactersManagementSystem>();
    scope.Bind<RankSystem>();
    scope.Bind<typename S::RewardGenerateSystem>();
    scope.Bind<typename S::CharacterCardSystem>(S::CardsRules());
    BindCharacters(scope);
    scope.Bind<typename S::CharacterCardsFactory>();
    scope.Bind<typename S::SpawnCharacterSystem>(S::Looks());
    scope.Bind<typename S::WorkerSpawnSystem>();
    scope.Bind<typename S::WorkerSlotsSystem>();
    scope.Bind<CalculationSystem>();
    scope.Bind<InAppSystem>();
    scope.Bind<InAppRewardSystem>();
    scope.Bind<typename S::StarterPackSaleSystem>(S::SaleRules());
    scope.Bind<OfferPacksSystem>();
    scope.BindSelf<HardPriceSaleSystem>();
    scope.BindSelf<StoreGoodsSystem>();
    scope.Bind<CalculateHardCurrency>();
    scope.Bind<typename S::CurrencySystem>();
    scope.Bind<CurrencyListenerSystem>();
    scope.Bind<QueueSystem>();
    scope.Bind<typename S::CheatsSystem>();
    scope.Bind<typename S::RewardSystem>();
    scope.Bind<typename S::BoostSystem>();
    // Event2MathSystem is a type of its own but inherits every formula, so between the two events
    // the results differ through the table injected into it.
    scope.Bind<typename S::MathSystem>();
    scope.Bind<typename S::TutorialSystem>();
    BindTutorialActions(scope);
    scope.Bind<typename S::TutorialActions>();
    scope.Bind<typename S::TaskSystem>();
    scope.BindSelf<TaskActionRunner>();
    scope.Bind<typename S::GameTaskLogicSystem>();
    scope.BindSelf<BaseGameTaskLoadingIconSystem>();
    scope.Bind<typename S::TasksTutorialSystem>();
    scope.Bind<LevelOfflineSystem>();
    scope.BindSelf<OfflineIncomeSystem>();
    scope.Bind<typename S::CalculationOfflineSystem>();
    scope.Bind<typename S::BadgesFactory>();
    scope.Bind<StoreBadgesSystem>();
    scope.Bind<MailboxSystem>();
    scope.Bind<CurrencyConversionSystem>();
    BindTraffic(scope);
    scope.Bind<EventClaimJournal>();
    scope.Bind<GameEventSystem>();
    scope.Bind<EventMilestoneProgressSystem>();
    scope.Bind<LeaderboardSystem>();
    scope.Bind<typename S::StoreBoxStorageSystem>();
    scope.BindLazy<EventCollectRewardSystem>();
    scope.BindSelf<BoxPurchaseSystem>();
    scope.Bind<typename S::CalculateItemsCapSystem>();
    scope.BindSelf<ItemPurchaseSystem>();
    scope.Bind<ItemsBubbleSystem>();
    BindWorldViews(scope, {.CashFx = S::CashFx, .CashFxGroup = S::CashFxGroup});
    // The rules become the constructor argument of EventProfitUpgradesSystem: the same class
    // uploads after an upgrade for Event2Services and doesn't for Event1Services.
    scope.Bind<typename S::ProfitUpgradesSystem>(S::UpgradeRules());
    scope.BindSelf<ProfitUpgradeLineFactory>();
    scope.BindSelf<ViewPool<ProfitUpgradeLineView>>(20, "ProfitsStoreWindowItem", "ProfitUpgradeLines");
    scope.BindSelf<ProfitUpgradeBoxFactory>();
    scope.BindSelf<ViewPool<ProfitUpgradeBoxView>>(20, "ProfitUpgradeBoxView", "ProfitUpgradeBoxViews");
    scope.Bind<TaskCompleteFxPlaySystem>();
    scope.Bind<typename S::StartTutorialSystem>();
}

// The event's own table; the keys of the records that its versions of the services write apart; and its rules: all
// of its rows are its own, its workers come without a lesson, and the event's end closes it.
template <class Services>
void EventLevelInstaller<Services>::BindLevelData(Container& scope) {
    // GameBalanceConfigs has to be resolvable from the scope already, since InstallBindings has
    // bound nothing before this call.
    const auto* table = scope.Resolve<GameBalanceConfigs>().template Get<typename Services::Balance>();
    // The pointer is null when the balance holds no such table, and the line after the check
    // dereferences it. The message carries the wanted table's type.
    if (!table)
        throw Error("The balance has no table {}", TypeName(typeid(typename Services::Balance)));
    // Bound under the common type LevelTables, so that services injecting it, such as the math and
    // upgrade systems, needn't know which event's table they read.
    scope.BindInstance<const LevelTables>(*table);

    scope.BindSelf<SaveKeys>(Services::Keys());
    // Nothing in this policy reads Services, so both templates run under the same rules.
    scope.BindSelf<LevelPolicy>(LevelPolicy{.WorkerSlotsAwaitTutorial = false,
                                            .RoomsOfTheLocation = false,
                                            .RoomViewsWithTheRooms = true,
                                            .UploadOnFirstBuild = true,
                                            .TutorialsFromTheFirstRow = true,
                                            .PlaysLiveEvent = true});
}

template <class Services>
void EventLevelInstaller<Services>::LoadSave(bool clearData) {
    // The flag goes on as given. EventProfitUpgradesSystem, for one, answers a set clearData by
    // reading no record and reporting success.
    LoadSystemsOrWipeSave(clearData);
}

// Instantiates the members for this set, so an S:: name used above that the set lacks fails the
// build.
template class EventLevelInstaller<Event1Services>;
template class EventLevelInstaller<Event2Services>;

REGISTER_COMPONENT(Event1LevelInstaller);
// Event2LevelInstaller adds no members; it gives the instantiation above a plain class name to be
// registered under.
REGISTER_COMPONENT(Event2LevelInstaller);

} // namespace tillside
