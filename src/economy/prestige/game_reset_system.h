#pragma once

#include "core/balance/rows/level_rows.h"
#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class GameSystem;
class ICurrencySystem;
class IResourceBubbles;
class IRewardSystem;
class ISaveSystem;
class LevelSystem;
class LoadingSystem;
class WindowsSystem;
struct SaveKeys;

// The prestige reset: after the last location the player starts its biome again, and is rewarded on arrival.
// Until that reward is claimed, every level opens with GameResetRewardWindow.
class GameResetSystem final : public IInitGameLogic,
                              public ILoadSystem,
                              public IInitSceneObjects,
                              public IResetGameLogic {
public:
    GameResetSystem();

    // All tasks of the last location are done, so a reset may be offered.
    Event<> OnLastLevelCompleted;

    // The first location of the present biome. Throws Error when the present location has no row.
    int GetResetTarget() const;
    void Reset();
    // The steps of a reset and its claim.
    void SetFlag();
    void RemoveFlag();
    void AddPrestige();
    void ResetLevel();

    // The reward of the next claim. An empty table has no row and no rewards.
    const GameResetConfig* GetConfig() const;
    std::vector<Reward> GetCurrentRewards() const;
    // Pays once for each reset.
    void ClaimReward();

    // How many rewards were claimed.
    int GetCompletedLevel() const { return _completedLevel; }
    void IncreaseCompletedLevel() { ++_completedLevel; }

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override;
    void ResetGameLogic() override { OnLastLevelCompleted.Clear(); }

private:
    void OnTasksCompleted();

    Inject<GameBalanceConfigs> _balance{this};
    Inject<SaveKeys> _keys{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<GameFlags> _flags{this};
    Inject<GameSystem> _game{this};
    Inject<LevelSystem> _levels{this};
    Inject<LoadingSystem> _loading{this};
    Inject<WindowsSystem> _windows{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<IRewardSystem> _rewards{this};
    Inject<IResourceBubbles> _bubbles{this};
    Inject<ISaveSystem> _saves{this};
    GameParam* _resetCounter = nullptr;
    GameProgress* _taskProgress = nullptr;
    int _completedLevel = 0;
};

} // namespace tillside
