/*
 * Brings up one run of the game. The settings are filled first, then the main scene is loaded and
 * its scope receives the outside services, the engine, the settings, the preferences and the
 * balance. The installer found in the scene adds its bindings on top of these, the scene starts,
 * and the installer's Initialize begins the loading.
 */
#include "app/application.h"

#include "app/installers/project_installer.h"
#include "core/balance/balance_loader.h"
#include "core/balance/game_balance_configs.h"
#include "core/resources/game_resources.h"
#include "core/settings/project_settings.h"
#include "core/text/localization.h"
#include "core/text/pretty_print.h"
#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/container/container.h"
#include "engine/net/network.h"
#include "engine/platform/clock.h"
#include "engine/platform/notifications.h"
#include "engine/platform/shell.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

namespace tillside {
namespace {

constexpr Vec2 CanvasSize{1370.366f, 2436.207f};

// Later steps win: the shipped file, then the run's JSON, then its server address. Offline comes
// last, so it leaves Server false whatever the others have set.
void LoadSettings(ProjectSettings& settings, const SettingsOverrides& overrides) {
    settings.LoadFromJson(Assets::Current().Read("settings/project.json"));
    if (!overrides.Json.empty())
        settings.LoadFromJson(overrides.Json);
    if (!overrides.ServerAddress.empty())
        settings.UseServer(overrides.ServerAddress);
    if (overrides.Offline)
        settings.Server = false;
}

void BindSurroundings(Container& scope, const Surroundings& surroundings) {
    scope.BindInstance(surroundings.Data);
    scope.BindInstance(surroundings.Clock);
    scope.BindInstance(surroundings.Network);
    scope.BindInstance(surroundings.Shell);
    scope.BindInstance(surroundings.Notifications);
}

void BindConfiguration(Container& scope, Preferences& preferences, std::string_view locale) {
    scope.Bind<GameResources>();
    // The localization takes its table from the balance, so the balance is bound first.
    // PrettyPrint gets the localization only after Initialize has been given the locale.
    const auto& balance = scope.Bind<GameBalanceConfigs>(ResourcesBalanceLoader(Assets::Current()));
    auto& localization = scope.Bind<Localization>(balance.GetLocalizationTable(), preferences);
    localization.Initialize(locale);
    PrettyPrint::Init(localization);
}

} // namespace

EngineOptions Application::DefaultEngineOptions() {
    return {.Title = "Tillside",
            .IconSprite = "app_icon",
            .CanvasSize = CanvasSize,
            .ContentRoots = Assets::DefaultRoots()};
}

Application::Application(EngineOptions options, const Surroundings& surroundings, const SettingsOverrides& overrides)
    : _settings(std::make_unique<ProjectSettings>()),
      _preferences(std::make_unique<Preferences>(surroundings.Data.PathOf("preferences.db"))),
      _engine(std::move(options)) {
    LoadSettings(*_settings, overrides);
    _engine.OnFrameBegin.Add(&surroundings.Network, &INetwork::Poll);

    Scene& scene = Scenes::Current().LoadNow("scenes/MainScene.xml");
    auto* installer = scene.GetRoot().FindBelow<ProjectInstaller>();
    // When this throws, the members built so far are destroyed in reverse order, the engine before
    // the preferences and settings.
    if (!installer)
        throw Error("The scene {} has no ProjectInstaller", scene.GetName());

    _projectScope = &scene.CreateScope(nullptr);
    BindSurroundings(*_projectScope, surroundings);
    _projectScope->BindInstance(_engine);
    _projectScope->BindInstance(*_settings);
    _projectScope->BindInstance(*_preferences);
    BindConfiguration(*_projectScope, *_preferences, surroundings.Locale);
    installer->InstallBindings(*_projectScope);
    scene.Start();
    installer->Initialize();
}

// Defaulted here because the header only declares ProjectSettings and Preferences, and unique_ptr
// needs the complete types to delete them.
Application::~Application() = default;

} // namespace tillside
