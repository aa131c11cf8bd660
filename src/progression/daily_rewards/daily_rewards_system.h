#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"
#include "engine/data/reflect.h"

#include <vector>

namespace tillside {

class DailyRewardButton;
class GameBalanceConfigs;
class GameResources;
class IInAppRewardSystem;
class IResourceBubbles;
class LevelSystem;
class MainTimeSystem;
class WindowsSystem;
struct DailyRewardsSettings;
struct DayConfig;
struct SaveKeys;

// One day of the cycle: open once its game day has come, received once claimed.
struct DailyRewardsDaySaveData {
    int Day = 0;
    bool Completed = false;
    bool Received = false;

    RECORD(Day, Completed, Received)
};

struct DailyRewardsSaveData {
    bool Unlocked = false;
    int CurrentDay = 0;
    std::vector<DailyRewardsDaySaveData> Days;

    RECORD(Unlocked, CurrentDay, Days)
};

// A present for each game day, along a cycle of days. A new day opens the next one, unless the last still waits to be
// claimed; after the last day the cycle begins again.
class DailyRewardsSystem final : public IInitGameLogic,
                                 public ILoadSystem,
                                 public IInitSceneObjects,
                                 public IResetGameLogic,
                                 public ITickableSystem {
public:
    DailyRewardsSystem();

    // When the feature is shown for the first time, and each second with the time to the next game day.
    Event<> OnOpened;
    Event<double> OnTimeUpdate;

    // Shows the feature without opening a day.
    void Unlock();
    bool IsUnlocked() const { return _unlocked; }
    int GetCurrentDay() const { return _currentDay; }

    // Grants the day's rewards at once, and then flies their icons. False for a day that is not open, or was claimed.
    bool ClaimRewards(int day);
    bool IsHasRewards() const;
    bool IsReceived(int day) const;
    bool IsCompleted(int day) const;
    // The settings' day of that number, or null.
    const DayConfig* FindDay(int day) const;

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override;
    void ResetGameLogic() override;
    void Tick(float deltaTime) override;

private:
    const std::vector<DayConfig>& GetDays() const;
    DailyRewardsDaySaveData* FindState(int day);
    const DailyRewardsDaySaveData* FindState(int day) const;
    void OnNewDay();
    void UpdateBadge();

    Inject<GameBalanceConfigs> _balance{this};
    Inject<MainTimeSystem> _clock{this};
    Inject<LevelSystem> _levels{this};
    Inject<WindowsSystem> _windows{this};
    Inject<IInAppRewardSystem> _rewards{this};
    Inject<IResourceBubbles> _bubbles{this};
    Inject<GameResources> _resources{this};
    Inject<SaveKeys> _keys{this};

    int _currentDay = 0;
    bool _unlocked = false;
    std::vector<DailyRewardsDaySaveData> _days;
    // Set by the unlock at a level start, so that its change of day opens day 1; cleared once it has.
    bool _firstDay = false;
    double _secondsToNextDay = 0;
    float _secondsCounted = 0;
    Handle<DailyRewardButton> _button;
};

} // namespace tillside
