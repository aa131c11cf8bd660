/*
 * Prepares the game and then hands it to the player, one small step at a time. A step's Start does
 * its work and then reports through End that the chain may go on: at once, after a task, after a
 * number of frames, or when a window closes. Steps share no state with each other; they act on
 * services that Use looks up in the project's scope.
 */
#include "app/loading/game_steps.h"

#include "core/balance/game_balance_configs.h"
#include "core/balance/ports/json_downloader.h"
#include "core/bus/app_event_provider.h"
#include "core/lifecycle/version_control_system.h"
#include "core/resources/asset_bundles_system.h"
#include "core/resources/preload_system.h"
#include "core/settings/project_settings.h"
#include "core/state/game_system.h"
#include "core/state/invoke_system.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "online/analytics/analytics_system.h"
#include "online/saves/save_system.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class AppUpdateInfoWindow;
class PrivacyPolicyWindow;

namespace {

constexpr const char* PrivacyPolicyKey = "PRIVACY_POLICY";
constexpr int EndLoadingFrames = 90;
constexpr int PauseFrames = 120;

void AnnounceLevelStart() {
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::Login);
    AppEventProvider::TriggerEvent(AppEventType::Tutorial, GameEvents::SceneStarted);
}

} // namespace

// The windows refresh their texts only after the tables have been awaited, so that they don't show
// texts from before the load.
Task<> BalanceInitializer::Load() {
    co_await Use<GameBalanceConfigs>().Init(Use<IJsonDownloader>());
    Use<WindowsSystem>().UpdateLocalization();
}

void AnalyticsComponent::Start() {
    // Announce itself sends an analytics event, so the connection comes first.
    Use<AnalyticsSystem>().Connect();
    Announce();
    End();
}

void InitGameSystemsComponent::Start() {
    Use<GameBalanceConfigs>().SetDefaultBalance();
    Announce();
    End();
}

void AwaitAssetsComponent::Start() {
    // The index of the content and the game's resources are there from the start.
    ProgressValue = 0.8f;
    EndAfter(Use<AssetBundlesSystem>().CheckForRequiredAssets());
}

void PreloadSpritesComponent::Start() {
    if (Use<ProjectSettings>().Server) {
        ProgressValue = 0.5f;
        Use<PreloadSystem>().PreloadCharacterAvatars();
    }
    End();
}

void PrivacyPolicyComponent::Start() {
    // Only the presence of the key counts, not its value. It is written when the window closes, so
    // a game that ends with the window still open asks again at the next start.
    if (Use<Preferences>().HasKey(PrivacyPolicyKey)) {
        End();
        return;
    }
    auto& windows = Use<WindowsSystem>();
    BaseWindow* window = windows.GetBaseWindow<PrivacyPolicyWindow>();
    if (!window)
        throw Error("There is no PrivacyPolicyWindow");
    // The handler is in place before the window opens, so no closing can be missed.
    window->Closed.Add(this, &PrivacyPolicyComponent::OnWindowClosed);
    windows.OpenWindow<PrivacyPolicyWindow>();
}

void PrivacyPolicyComponent::OnWindowClosed(BaseWindow& window) {
    // Without this, a later closing of the same window would end the step a second time.
    window.Closed.RemoveAll(this);
    Use<Preferences>().SetInt(PrivacyPolicyKey, 1);
    End();
}

void CloseUIComponent::Start() {
    Use<WindowsSystem>().ForceCloseAllWindows();
    End();
}

void ClearComponent::Start() {
    // EndAfterFrames waits through InvokeSystem too, so a wait that is pending here would be lost.
    // This step therefore ends directly.
    InvokeSystem::Clear();
    Tweens::KillAll();
    End();
}

void EndLoadingComponent::Start() {
    Use<ISaveSystem>().SetSaveInitializeFinished();
    EndAfterFrames(EndLoadingFrames);
}

// The delayed call from Start arrives here, so the announcement comes when the 90 frames are over
// and not when they begin. The base End must be named in full: a plain End would call this method
// again.
void EndLoadingComponent::End() {
    Announce();
    LoadingStep::End();
}

void PauseComponent::Start() {
    EndAfterFrames(PauseFrames);
}

void PauseComponent::End() {
    Announce();
    LoadingStep::End();
}

void GameStartComponent::Start() {
    Use<GameSystem>().LoadedGame();
    Announce();
    AnnounceLevelStart();
    End();

    auto& versions = Use<VersionControlSystem>();
    // The handler is attached only while CheckAppUpdated runs. The window opens after the step has
    // ended, so it does not hold up the chain.
    versions.OnAppUpdated.Add(this, [this] { Use<WindowsSystem>().OpenWindow<AppUpdateInfoWindow>(); });
    versions.CheckAppUpdated();
    versions.OnAppUpdated.RemoveAll(this);
}

void LevelStartComponent::Start() {
    Use<GameSystem>().LoadedGame();
    AnnounceLevelStart();
    End();
}

void ReopenGameComponent::Start() {
    Use<GameSystem>().LoadedGame();
    End();
}

} // namespace tillside
