#include "app/installers/main_game_level_installer.h"

#include "app/absent/absent_systems.h"
#include "app/cheats_system.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/balance/save_keys.h"
#include "core/bus/app_event_provider.h"
#include "core/media/push_notification_system.h"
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
#include "economy/inventory/inventory_system.h"
#include "economy/inventory/targets_inventory_controller.h"
#include "economy/prestige/game_reset_system.h"
#include "economy/rewards/rank_system.h"
#include "economy/rewards/reward_system.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "economy/upgrades/secondary_upgrades_system.h"
#include "engine/container/pool.h"
#include "online/analytics/play_time_system.h"
#include "online/saves/save_system.h"
#include "screens/locations/locations.h"
#include "screens/upgrades/profit_upgrade_line_factory.h"
#include "ui/windows/windows_system.h"
#include "world/views/profit_upgrade_box_view.h"

namespace tillside {

REGISTER_COMPONENT(MainGameLevelInstaller);

MainGameLevelInstaller::MainGameLevelInstaller() = default;

// The order is that of every phase, of the saves and of the frame loop.
void MainGameLevelInstaller::InstallBindings(Container& scope) {
    scope.BindSelf<LevelTables>(LevelTables::Of(scope.Resolve<GameBalanceConfigs>().DefaultBalance()));
    scope.BindSelf<SaveKeys>();
    scope.Bind<AppEventProvider>();
    scope.BindSelf<PushNotificationSystem>();
    BaseLevelInstaller::InstallBindings(scope);

    scope.Bind<MathReworkSystem>();
    scope.Bind<PlayTimeSystem>();
    scope.Bind<LevelOfflineSystem>();
    scope.Bind<CalculationOfflineSystem>();
    scope.Bind<ItemsBoostSystem>();
    scope.Bind<RankSystem>();
    scope.Bind<RewardGenerateSystem>();
    scope.Bind<CharacterCardSystem>();
    scope.Bind<CharacterCardsFactory>();
    scope.Bind<CharacterCardsSilentControlSystem>();
    scope.Bind<CharacterCardsInventorySystem>();
    scope.Bind<SecondaryUpgradesSystem>();
    scope.Bind<CalculateHardCurrency>();
    scope.Bind<CurrencySystem>();
    scope.Bind<CurrencyListenerSystem>();
    scope.Bind<CheatsSystem>();
    scope.Bind<RewardSystem>();
    scope.Bind<BoostSystem>();
    scope.Bind<MathSystem>();
    scope.Bind<CurrencyConversionSystem>();
    scope.Bind<ProfitUpgradesSystem>();
    scope.Bind<InventorySystem>();
    scope.Bind<TargetsInventoryController>();
    scope.Bind<CalculationSystem>();
    scope.BindSelf<Locations>();
    scope.Bind<GameResetSystem>();
    scope.Bind<StoreBoxStorageSystem>();

    scope.BindSelf<ProfitUpgradeLineFactory>();
    scope.BindSelf<ViewPool<ProfitUpgradeLineView>>(20, "ProfitsStoreWindowItem", "ProfitUpgradeLines");
    scope.BindSelf<ProfitUpgradeBoxFactory>();
    scope.BindSelf<ViewPool<ProfitUpgradeBoxView>>(20, "ProfitUpgradeBoxView", "ProfitUpgradeBoxViews");

    BindAbsentLevelSystems(scope);
}

void MainGameLevelInstaller::Initialize() {
    _saves->SetLevelContainer(_scope.Get());
}

void MainGameLevelInstaller::LoadSave(bool clearData) {
    if (!_saves->IsClearLoad())
        LoadSystems(clearData);
}

void MainGameLevelInstaller::OpenLevelUI() {
    _windows->OpenStartWindows();
}

} // namespace tillside
