#pragma once

#include "core/vocabulary/reward.h"

#include <string>
#include <vector>

namespace tillside {

// A live event that the game knows.
struct EventData {
    int Id = 0;
    std::string BalanceURI;

    RECORD(Id, BalanceURI)
};

// A milestone of a live event.
struct EventRewardConfig {
    int Id = 0;
    float TargetCount = 0; // points since the milestone before
    std::string Reward;
    std::string SpriteName;
    std::string TitleToken;

    // Filled from the text at import.
    tillside::Reward RewardData;
    void OnParsed();

    RECORD(Id, TargetCount, Reward, SpriteName, TitleToken, RewardData)
};

// The rewards for a range of leaderboard places.
struct LeaderboardRewardConfig {
    int PlaceFrom = 0;
    int PlaceTo = 0;
    std::string Reward;

    // Filled from the text at import.
    std::vector<tillside::Reward> Rewards;
    void OnParsed();

    RECORD(PlaceFrom, PlaceTo, Reward, Rewards)
};

ENUM(EnergyEventPointType, None = 0, Large = 1, Medium = 2, Small = 3);

ENUM(EnergyEventPointClass, None = 0);

// A point on the map of an energy event.
struct EnergyEventPointConfig {
    EnergyEventPointType Type{};
    EnergyEventPointClass Class{};
    GameParamType PriceType{};
    int Price = 0;
    std::string RewardStr;

    // Filled from the text at import.
    std::vector<Reward> Rewards;
    void OnParsed();

    RECORD(Type, Class, PriceType, Price, RewardStr, Rewards)
};

} // namespace tillside
