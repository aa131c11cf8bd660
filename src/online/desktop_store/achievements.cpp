/*
 * Stores each new value and raises the unlock event when one reaches the target; while the
 * achievement counts as unlocked, further values are stored silently.
 */
#include "online/desktop_store/achievements.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"

namespace tillside {

void Achievement::SetCurrentValue(float value) {
    _currentValue = value;
    // With a target of 10, a value of exactly 10 is enough.
    if (_isUnlocked || _currentValue < _targetValue)
        return;
    OnUnlocked(*this);
    _isUnlocked = true;
}

AchievementsSystemBalanceProviderBase::AchievementsSystemBalanceProviderBase() = default;

const std::vector<AchievementConfig>& AchievementsSystemBalanceProviderBase::GetAchievements() const {
    return _balance->MainGame().Achievements;
}

} // namespace tillside
