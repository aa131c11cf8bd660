#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/vocabulary/reward.h"
#include "engine/container/inject.h"

#include <optional>

namespace tillside {

class GameBalanceConfigs;
class GameProgress;
class GameProgressFactory;
class IRewardSystem;
struct SaveKeys;

// A prize, drawn in advance, for opening a number of boxes. The main game does without it.
class BoxFreeRewardSystem final : public IInitGameLogic, public ILoadSystem, public IInitSceneObjects {
public:
    BoxFreeRewardSystem();

    const std::optional<Reward>& GetCurrentReward() const { return _currentReward; }
    // Counts one opened box.
    void ChangeProgress();
    // Grants the prize, whatever the count, and starts on the next.
    void TryClaimReward();

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override;

private:
    std::optional<Reward> DrawReward() const;

    Inject<GameBalanceConfigs> _balance{this};
    Inject<SaveKeys> _keys{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<IRewardSystem> _rewards{this};
    GameProgress* _progress = nullptr;
    std::optional<Reward> _currentReward;
};

} // namespace tillside
