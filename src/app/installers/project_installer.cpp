/*
 * Binds the systems that live as long as the project, starts them and drives them in each frame.
 * Application calls InstallBindings, starts the scene and then calls Initialize, which ends by
 * handing control to the loading system. From then on Update passes the frame's time on, and a
 * paused game gets only part of it.
 */
#include "app/installers/project_installer.h"

#include "app/loading/loading_chains.h"
#include "core/lifecycle/version_control_system.h"
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/loading/scene_system.h"
#include "core/media/sound_system.h"
#include "core/resources/asset_bundles_system.h"
#include "core/resources/preload_system.h"
#include "core/settings/game_settings.h"
#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_progress_factory.h"
#include "core/state/game_system.h"
#include "core/state/invoke_system.h"
#include "economy/income/init_game_params.h"
#include "engine/container/pool.h"
#include "engine/engine.h"
#include "engine/frame/time.h"
#include "engine/tween/tween.h"
#include "online/analytics/analytics_system.h"
#include "online/downloads/download_helper.h"
#include "online/platform/tavoki_system.h"
#include "online/reports/exception_system.h"
#include "online/rest/server_api.h"
#include "online/saves/save_game_settings_system.h"
#include "online/saves/save_system.h"
#include "online/server/server_system.h"
#include "online/time/main_time_system.h"
#include "online/time/timeline_system.h"
#include "store/offers/temporary_offers_system.h"
#include "ui/windows/register_windows.h"
#include "ui/windows/windows_system.h"
#include "world/map/camera/game_camera.h"
#include "world/map/input/input_system.h"

namespace tillside {

REGISTER_COMPONENT(ProjectInstaller);

ProjectInstaller::ProjectInstaller() = default;

// Binds a system that sits as a component below the installer's node. When the scene has none,
// nothing is bound and no error is raised here; it shows only when something asks for the type.
template <class T>
void ProjectInstaller::AddSingleTemplate(Container& scope) {
    if (T* system = GetNode().FindBelow<T>())
        scope.BindComponent(*system);
}

// The order is that of every phase and of the frame loop.
void ProjectInstaller::InstallBindings(Container& scope) {
    scope.Bind<DownloadHelper>();
    scope.Bind<ServerApi>();
    scope.Bind<TavokiSystem>();
    scope.Bind<ServerSystem>();
    scope.Bind<PreloadSystem>();
    scope.BindSelf<GameSettings>();
    scope.BindSelf<GameSystem>();
    scope.Bind<LevelSystem>();
    scope.BindSelf<LoadingSystem>();
    scope.Bind<GameFlags>();
    scope.Bind<GameParamFactory>();
    scope.BindSelf<Pool<GameParam>>(100);
    scope.Bind<GameProgressFactory>();
    scope.BindSelf<Pool<GameProgress>>(100);
    scope.Bind<WindowsSystem>();
    scope.Bind<AnalyticsSystem>();
    scope.Bind<InputSystem>();
    scope.Bind<TimelineSystem>();
    scope.Bind<MainTimeSystem>();
    scope.Bind<TemporaryOffersSystem>();
    scope.Bind<SaveSystem>();
    scope.Bind<SaveGameSettingsSystem>();
    scope.Bind<VersionControlSystem>();
    scope.Bind<InitGameParams>();
    scope.Bind<AssetBundlesSystem>();
    scope.BindSelf<ExceptionSystem>();
    AddSingleTemplate<SoundSystem>(scope);
    AddSingleTemplate<SceneSystem>(scope);
    AddSingleTemplate<GameCamera>(scope);

    BindLoadingChains(scope);
}

void ProjectInstaller::Initialize() {
    // Collected once, so a system bound after this point would never be ticked by Update.
    _tickSystems = _scope->ResolveAll<ITickableProjectSystem>();
    Engine::Current().OnQuit.Add(this, &ProjectInstaller::OnQuit);

    _game->StartGame();
    for (IInitProjectSystem* system : _scope->ResolveAll<IInitProjectSystem>())
        system->InitProjectSystem();

    auto& windows = _scope->Resolve<WindowsSystem>();
    // The windows must be registered before the loading window is asked for, and the loading
    // system needs that window before LoadGame starts the first chain.
    RegisterWindows(windows, GetNode());
    _loadingSystem->Init(windows.GetWindow<ILoadingWindow>());
    _loadingSystem->LoadGame();
}

void ProjectInstaller::Update() {
    const float deltaTime = Time::Delta();
    // These three run in a paused game too, so the connection, the clock and a loading in progress
    // keep moving. The pause check below holds back only the tweens, the tickable project systems
    // and the ordinary InvokeSystem tick, which ForceTick replaces.
    _serverSystem->Tick();
    _mainTimeSystem->Tick(deltaTime);
    _loadingSystem->Tick(deltaTime);
    if (_game->GamePaused()) {
        InvokeSystem::ForceTick();
        return;
    }

    Tweens::AdvanceManual(deltaTime, Time::UnscaledDelta());
    for (ITickableProjectSystem* system : _tickSystems)
        system->Tick(deltaTime);
    InvokeSystem::Tick(deltaTime);
}

// Reads the setting at the moment of quitting. In an offline run Server is false, and the
// connection is left alone.
void ProjectInstaller::OnQuit() {
    if (_scope->Resolve<ProjectSettings>().Server)
        _serverSystem->CloseConnection();
}

} // namespace tillside
