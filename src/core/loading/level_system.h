#pragma once

#include "core/balance/rows/level_rows.h"
#include "core/lifecycle/lifecycle.h"
#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "engine/scene/node.h"

namespace tillside {

class GameBalanceConfigs;
class GameParam;
class GameParamFactory;
class SceneSystem;
struct ProjectSettings;

// Knows which level the player is in, and loads and unloads its scene.
class LevelSystem final : public IInitProjectSystem, public IResetGameLogic {
public:
    LevelSystem();

    // Raised once for each LoadLevel and each UnloadLevel. Leaving a level drops their listeners.
    Event<> OnLoadedLevel;
    Event<> OnUnloadedLevel;

    // The location that the player has reached, counted from 1. A live event doesn't change it.
    int GetLevelId() const;
    void SetLevel(int level);
    void IncreaseLevel();
    bool IsLastLevel() const;
    std::string GetLevelName() const;

    // The level that was loaded last, which may be an event's. Before any: 0, empty, MainGame.
    int GetTutorialId() const { return _config.TutorialId; }
    const std::string& GetLevelPlacement() const { return _config.LevelPlacement; }
    LevelType GetLevelType() const { return _config.LevelType; }
    // Every location keeps its records under the same keys.
    std::string GetSaveKey(std::string key) const { return key; }

    // The first loads the reached location in place of a loaded level; the second unloads nothing. They fail, without
    // the event, for a level that has no row or no readable scene.
    Task<> LoadLevel();
    Task<> LoadLevel(std::string sceneName);
    Task<> UnloadLevel();

    // Empty while no level is loaded.
    const std::string& GetSceneName() const { return _sceneName; }
    // The scene that LoadLevel() would load now. Throws where the reached location has no row.
    std::string GetReachedSceneName() const;
    // The start scene's before the first level; null between two levels.
    Node* GetSceneRoot() const { return _sceneRoot; }

    void InitProjectSystem() override;
    void ResetGameLogic() override;

private:
    std::string ChooseScene();
    Task<> LoadScene(std::string sceneName);
    Task<> UnloadScene();

    Inject<ProjectSettings> _projectSettings{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<SceneSystem> _sceneSystem{this};

    GameParam* _levelId = nullptr;
    LevelConfig _config;
    std::string _sceneName;
    Handle<Node> _sceneRoot;
};

} // namespace tillside
