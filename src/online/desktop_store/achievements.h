#pragma once

#include "core/balance/rows/task_rows.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"

namespace tillside {

class EventArgs;
class GameBalanceConfigs;

// A goal that is unlocked once, when its value reaches the target.
class Achievement final : public Object {
public:
    // Raised just before it counts as unlocked.
    Event<Achievement&> OnUnlocked;

    explicit Achievement(AchievementConfig config) : _config(std::move(config)), _targetValue(_config.TargetValue) {}

    const AchievementConfig& GetConfig() const { return _config; }

    bool IsUnlocked() const { return _isUnlocked; }
    float CurrentValue() const { return _currentValue; }
    float TargetValue() const { return _targetValue; }
    float Progress() const { return _currentValue / _targetValue; }

    // Only the first two can unlock it.
    void ChangeCurrentValue(float changeValue) { SetCurrentValue(_currentValue + changeValue); }
    void SetCurrentValue(float value);
    void SetTargetValue(float target) { _targetValue = target; }
    void SetUnlocked(bool unlocked) { _isUnlocked = unlocked; }

    // Drops the listeners.
    void Reset() { OnUnlocked.Clear(); }

private:
    AchievementConfig _config;
    float _currentValue = 0;
    float _targetValue;
    bool _isUnlocked = false;
};

// Counts game events towards the achievements of a platform.
class IAchievementsSystem : public virtual Object {
public:
    Event<Achievement&> OnAchievementUnlocked;

    // Null when there is none.
    virtual Achievement* GetAchievement(int id) const = 0;
    virtual Achievement* GetAchievement(std::string_view stringId) const = 0;
    virtual std::vector<Achievement*> GetAllAchievements() const = 0;

    virtual void UpdateProgress(GameEvents eventType, const EventArgs& args) = 0;
    virtual void UnlockAchievement(std::string_view stringId) = 0;
};

// Where the list of achievements comes from.
class IAchievementsSystemBalanceProvider : public virtual Object {
public:
    virtual const std::vector<AchievementConfig>& GetAchievements() const = 0;
};

// The achievements of the main game's balance.
class AchievementsSystemBalanceProviderBase : public IAchievementsSystemBalanceProvider {
public:
    AchievementsSystemBalanceProviderBase();

    const std::vector<AchievementConfig>& GetAchievements() const override;

private:
    Inject<GameBalanceConfigs> _balance{this};
};

} // namespace tillside
