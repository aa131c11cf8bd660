#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/vocabulary/game_flag.h"
#include "economy/ports/battle_pass_season.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"
#include "engine/data/reflect.h"
#include "screens/ports/battle_pass.h"

#include <vector>

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class GameTask;
class IBadgeFactory;
class ISaveSystem;
class LevelSystem;
class Preferences;
class BattlePassTaskSystem;
struct BattlePassRewardData;
struct SaveKeys;

// What a season has claimed, and how long it has left.
struct BattlePassSaveData {
    double LeftTime = 0;
    std::vector<int> BaseRewards;
    std::vector<int> ExtraRewards;

    void Clear() { *this = {}; }

    RECORD(LeftTime, BaseRewards, ExtraRewards)
};

// A season of the battle pass: points from its tasks raise a rank, each rank opens a free reward and, with the golden
// pass, a golden one. The season counts down while the pass is open, and at its end all of it starts again.
class BattlePassSystem final : public IBattlePass,
                               public IBattlePassSeason,
                               public IInitGameLogic,
                               public IInitSceneObjects,
                               public ITickableSystem,
                               public ILoadSystem,
                               public IResetGameLogic {
public:
    BattlePassSystem();

    Event<GameProgress&> OnPointsProgressUpdate;
    Event<int> OnRankChanged;
    Event<> OnTimerUpdate;
    Event<> OnTimerComplete;

    // The rows of ranks, and the points that one rank takes; 0 with fewer than two rows.
    const std::vector<BattlePassRewardData>& GetRows() const;
    int GetPointsStep() const { return _pointsStep; }
    int GetRank() const;
    GameProgress& GetPoints() const { return *_points; }
    bool IsUnlocked() const { return _unlocked; }

    // Claims. Recording one grants nothing: whoever claims grants first.
    bool RewardIsAvailable(int rewardId, bool isExtra) const;
    bool RewardIsClaimed(int rewardId, bool isExtra) const;
    void ClaimReward(int rewardId, bool isExtra);
    int RewardsIsAvailable() const override;

    // The time left, as "13d 4h 2m".
    std::string GetTimeString() const;
    double GetLeftTime() const { return _leftTime; }

    void ResetBattlePass() override;
    void AddPoints() override;
    void AdvanceSeason(float seconds) override { Tick(seconds); }

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    void InitSceneObjects() override;
    void Tick(float deltaTime) override;
    SaveData GetData() override;
    void ResetGameLogic() override;

private:
    void OnFlagSet(GameFlag flag);
    void OnTaskFinished(GameTask& task);
    void PointsProgressUpdate();
    void PointsProgressComplete();
    void OnTimerCompleteEvent();
    void UpdateBadge();
    int SeasonLength() const;

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<GameFlags> _flags{this};
    Inject<LevelSystem> _levels{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<ISaveSystem> _saves{this};
    Inject<Preferences> _preferences{this};
    Inject<SaveKeys> _keys{this};
    Inject<BattlePassTaskSystem> _tasks{this};

    GameParam* _rank = nullptr;
    GameProgress* _points = nullptr;
    double _leftTime = 0;
    bool _unlocked = false;
    BattlePassSaveData _record;
    int _pointsStep = 0;
};

} // namespace tillside
