/*
 * Takes the player into a live event in separate steps: load the scene, preload its interface
 * bundles, run the level installer and let the game play. They share the LevelSystem, whose scene
 * name and root the preload and installer steps read, so the scene has to be loaded before the
 * installer runs. Steps that wait hand a task to EndAfter, and the others call End themselves.
 */
#include "events/framework/event_loading_steps.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/lifecycle/exception_reports.h"
#include "core/loading/level_system.h"
#include "core/scene/scene_context.h"
#include "core/state/game_system.h"
#include "core/tools/find.h"
#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/container/container.h"
#include "engine/scene/node.h"
#include "online/saves/save_system.h"
#include "store/level/base_level_installer.h"

namespace tillside {

EventLoadSceneComponent::EventLoadSceneComponent() = default;

// Load reads the name when the step starts, so this call has to come first.
EventLoadSceneComponent& EventLoadSceneComponent::SetSceneName(std::string sceneName) {
    _sceneName = std::move(sceneName);
    return *this;
}

Task<> EventLoadSceneComponent::Load() {
    co_await _levels->LoadLevel(_sceneName);
    // A scene without a SceneContext is accepted. With one, the step ends only after its
    // Initialize has finished.
    if (auto* context = _levels->GetSceneRoot()->Get<SceneContext>())
        co_await context->Initialize(*_scope);
}

EventPreloadUiComponent::EventPreloadUiComponent() = default;

Task<> EventPreloadUiComponent::Preload() {
    const MainGameTables& tables = _balance->MainGame();
    const LevelConfig* level = FindBy(tables.LevelConfigs, &LevelConfig::SceneName, _levels->GetSceneName());
    if (!level || level->Id == 0)
        co_return;
    for (const AssetBundleConfig& bundle : tables.AssetBundles) {
        if (bundle.Type == AssetBundleType::UI && bundle.TargetRegionId == level->Id)
            co_await Assets::Current().Preload(bundle.Label);
    }
}

EventInitLogicComponent::EventInitLogicComponent() = default;

void EventInitLogicComponent::Start() {
    const Node* root = _levels->GetSceneRoot();
    BaseLevelInstaller* installer = root ? root->FindBelow<BaseLevelInstaller>() : nullptr;
    if (!installer)
        throw Error("The scene {} has no level installer", _levels->GetSceneName());

    // The save is loaded before the scene objects start. EventMilestoneProgressSystem takes the
    // currency's value as its baseline in InitSceneObjects, and a balance loaded after that would
    // count as points earned.
    installer->InitGameLogic();
    installer->LoadSave(false);
    installer->InitLevelUI();
    installer->InitSceneObjects();
    installer->OpenLevelUI();

    // A level that is only half built must not replace the event's save.
    if (!ExceptionReports::HasReported()) {
        _saves->SetActive(true);
        _saves->Save(false);
    }
    // Reached without the save as well, so a reported exception doesn't hold the loading up.
    End();
}

EventLevelStartComponent::EventLevelStartComponent() = default;

void EventLevelStartComponent::Start() {
    _game->LoadedGame();
    End();
}

} // namespace tillside
