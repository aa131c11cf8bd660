#pragma once

#include "core/vocabulary/reward.h"

#include <string>
#include <vector>

namespace tillside {

// A rank of the battle pass with its free and its golden reward.
struct BattlePassRewardData {
    int Id = 0;
    int Points = 0;
    std::string DefaultRewardStr;
    std::string ExtraRewardStr;
    std::string BaseRewardSprite;
    std::string ExtraRewardSprite;

    // Filled from the text at import.
    Reward BaseReward;
    Reward ExtraReward;
    void OnParsed();

    RECORD(Id, Points, DefaultRewardStr, ExtraRewardStr, BaseRewardSprite, ExtraRewardSprite, BaseReward, ExtraReward)
};

// One reward of a day.
struct DailyRewardConfig {
    GameParamType Type{};
    float Count = 0;
    std::string Image;

    RECORD(Type, Count, Image)
};

// One day of the cycle of daily rewards.
struct DayConfig {
    int Day = 0;
    std::string RewardText;
    std::string SpritesText;

    // Filled from the text at import.
    std::vector<DailyRewardConfig> Rewards;
    void OnParsed();

    RECORD(Day, RewardText, SpritesText, Rewards)
};

} // namespace tillside
