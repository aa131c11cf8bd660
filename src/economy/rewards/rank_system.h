#pragma once

#include "core/balance/rows/task_rows.h"
#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_flag.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"

#include <deque>

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class IRewardSystem;
class ITutorial;
class WindowsSystem;

// The player's rank, which rises with experience. Each rise pays its rewards and opens NewRankWindow with a RankConfig:
// a copy of the row, whose rewards are what was paid.
class RankSystem final : public IInitGameLogic, public IInitSceneObjects, public IResetGameLogic {
public:
    RankSystem();

    Event<double> OnRankChanged;

    int GetRank() const;
    // Null at the highest rank.
    const RankConfig* GetNextRank() const;
    // For the window, as it closes. Does nothing during a tutorial.
    void RunAction(const RankConfig& config, TaskAction action);

    void InitGameLogic() override;
    void InitSceneObjects() override;
    void ResetGameLogic() override;

private:
    void OnExperienceChanged();
    RankConfig WithBoxesOpened(RankConfig rank);

    // A rank earned behind a window or a tutorial is shown once the screen is free.
    void Present(const RankConfig& rank);
    bool IsScreenFree();
    void OnFlagRemoved(GameFlag flag);
    void OnWindowClosed();
    void ShowNextQueued();

    Inject<GameParamFactory> _params{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameFlags> _flags{this};
    Inject<ITutorial> _tutorial{this};
    Inject<IRewardSystem> _rewards{this};
    GameParam* _rank = nullptr;
    GameParam* _experience = nullptr;
    std::deque<RankConfig> _queued;
};

} // namespace tillside
