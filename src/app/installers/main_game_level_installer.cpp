#include "app/installers/main_game_level_installer.h"

#include "app/absent/absent_systems.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/balance/save_keys.h"
#include "core/bus/app_event_provider.h"
#include "core/media/push_notification_system.h"
#include "engine/container/pool.h"
#include "online/analytics/play_time_system.h"
#include "online/saves/save_system.h"
#include "ui/windows/windows_system.h"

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

    scope.Bind<PlayTimeSystem>();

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
