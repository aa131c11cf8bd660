/*
 * Turns the number of the reached location into a scene and loads or unloads it through the scene
 * system. The number lives in a global game param, while _config holds the row of the level loaded
 * last, so the two can differ. LoadLevel without a name unloads the old scene first; both forms
 * meet in LoadScene, which raises OnLoadedLevel once name and root are set.
 */
#include "core/loading/level_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/loading/scene_system.h"
#include "core/settings/project_settings.h"
#include "core/state/game_param_factory.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr int FirstLevel = 1;

} // namespace

LevelSystem::LevelSystem() = default;

void LevelSystem::InitProjectSystem() {
    // SetLevel and IncreaseLevel use this pointer unchecked, so they need this call first.
    // GetLevelId answers 1 until then.
    _levelId = &_params->CreateParam(GameParamOwnerType::LevelSystem, GameParamType::GameLevel, FirstLevel,
                                     {.Global = true, .Redraw = true});
    if (const Scene* startScene = Scenes::Current().Find("MainScene"))
        _sceneRoot = &startScene->GetRoot();
}

void LevelSystem::ResetGameLogic() {
    OnLoadedLevel.Clear();
    OnUnloadedLevel.Clear();
}

int LevelSystem::GetLevelId() const {
    return _levelId ? _levelId->GetIntValue() : FirstLevel;
}

void LevelSystem::SetLevel(int level) {
    _levelId->SetValue(level);
}

void LevelSystem::IncreaseLevel() {
    _levelId->Change(1);
}

bool LevelSystem::IsLastLevel() const {
    const std::vector<LevelConfig>& levels = _balance->MainGame().LevelConfigs;
    // Searched from the back, as rows of other types may follow: with main game rows 1, 2, 3 and
    // then an event's row, the last level is 3.
    const auto last = std::ranges::find(levels.rbegin(), levels.rend(), LevelType::MainGame, &LevelConfig::LevelType);
    return last != levels.rend() && last->Id == GetLevelId();
}

std::string LevelSystem::GetLevelName() const {
    return PrettyPrint::ToLocalized(fmt::format("LOCATION_TITLE_{}", GetLevelId()));
}

Task<> LevelSystem::LoadLevel() {
    if (!_sceneName.empty())
        co_await UnloadScene();
    co_await LoadScene(ChooseScene());
}

Task<> LevelSystem::LoadLevel(std::string sceneName) {
    const LevelConfig* config = FindBy(_balance->MainGame().LevelConfigs, &LevelConfig::SceneName, sceneName);
    // Replaced before the check, so after a failure _config holds defaults and not the previous
    // level's row.
    _config = config ? *config : LevelConfig();
    if (!config)
        throw Error("Не найден конфиг для сцены {}", sceneName);
    co_await LoadScene(std::move(sceneName));
}

Task<> LevelSystem::UnloadLevel() {
    LogInfo("AsyncUnloading 1");
    if (!_sceneName.empty()) {
        LogInfo("AsyncUnloading 2");
        co_await UnloadScene();
    }
    // Raised even when there was no scene to unload.
    OnUnloadedLevel();
}

// The scene of the reached location, whose row becomes the current one; or the map that a developer has asked for.
std::string LevelSystem::ChooseScene() {
    // This call throws when the row is missing, so it must precede the unchecked dereference
    // below. A MapId above 0 skips both lookups and leaves _config as it was.
    std::string sceneName = GetReachedSceneName();
    if (_projectSettings->MapId <= 0)
        _config = *FindBy(_balance->MainGame().LevelConfigs, &LevelConfig::Id, GetLevelId());
    return sceneName;
}

std::string LevelSystem::GetReachedSceneName() const {
    if (_projectSettings->MapId > 0)
        return fmt::format("Level{}", _projectSettings->MapId);
    const LevelConfig* config = FindBy(_balance->MainGame().LevelConfigs, &LevelConfig::Id, GetLevelId());
    if (!config)
        throw Error("LevelConfig not found ID:{}", GetLevelId());
    return config->SceneName;
}

Task<> LevelSystem::LoadScene(std::string sceneName) {
    const Scene* scene = co_await _sceneSystem->LoadScene(sceneName);
    // Set only after the load has succeeded, so a scene that failed to load is never named for a
    // later unload.
    _sceneName = std::move(sceneName);
    _sceneRoot = &scene->GetRoot();
    OnLoadedLevel();
}

Task<> LevelSystem::UnloadScene() {
    co_await _sceneSystem->UnloadScene(_sceneName);
    _sceneName.clear();
}

} // namespace tillside
