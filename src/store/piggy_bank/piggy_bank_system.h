#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_events.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "screens/ports/piggy_bank.h"

#include <vector>

namespace tillside {

class EventArgs;
class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class IBadgeFactory;
class IInAppRewardSystem;
class ITaskStream;
class LevelSystem;
struct PiggyBankConfig;
struct PiggyBankTaskConfig;

// A savings box of gems. Once the player has come far enough, some deeds drop gems into it, up to its cap; a timer
// empties it every so often, full or not; and while it is full, its gems can be bought in one payment. The count, the
// timer and the unlock are the player's, across levels.
class PiggyBankSystem final : public IPiggyBank,
                              public IInitGameLogic,
                              public IInitSceneObjects,
                              public IResetGameLogic {
public:
    PiggyBankSystem();

    // All 0 without a bank.
    int CountHard() const;
    int MaxHard() const;
    double LeftTime() const;
    bool BankIsFull() const override;
    // The countdown to the next emptying; null without a bank.
    GameProgress* GetTimer() const { return _timer; }
    // The deeds that fill the bank, in the order that the info window lists them.
    const std::vector<PiggyBankTaskConfig>& GetFillingEvents() const;

    // Empties the bank and starts its countdown over.
    void ResetBank();
    // For developers: the bank's cap, at once.
    void FillIn() override;
    // The bank has been bought for `amount` gems: it empties, and the gems go to the server, which may refuse them;
    // they are owed then. True once the server has booked them.
    Task<bool> PayOut(int amount);

    void InitGameLogic() override;
    void InitSceneObjects() override;
    void ResetGameLogic() override;

private:
    void OnTaskAction(GameEvents kind, const EventArgs& args);
    void Increase(int value);

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameFlags> _flags{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<LevelSystem> _levels{this};
    Inject<ITaskStream> _tasks{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<IInAppRewardSystem> _rewards{this};

    const PiggyBankConfig* _config = nullptr;
    GameParam* _count = nullptr;
    GameProgress* _timer = nullptr;
};

} // namespace tillside
