#pragma once

#include "core/vocabulary/reward.h"

#include <string>
#include <vector>

namespace tillside {

ENUM(LevelType, MainGame = 0, Event = 1);

// A location, or the level of a live event.
struct LevelConfig {
    int Id = 0;
    std::string SceneName;
    int BiomeId = 0;
    int TutorialId = 0;
    std::string LevelPlacement;
    double SoftToProceed = 0; // the price of entering
    tillside::LevelType LevelType{};
    std::string OnUnlockRewards;

    // Filled from the text at import.
    std::vector<Reward> Rewards;
    void OnParsed();

    RECORD(Id, SceneName, BiomeId, TutorialId, LevelPlacement, SoftToProceed, LevelType, OnUnlockRewards, Rewards)
};

// The size of the orders in a location.
struct LevelCustomerOrderConfig {
    int LevelID = 0;
    int ItemsCount = 0;
    int Min = 0;
    int Max = 0;

    RECORD(LevelID, ItemsCount, Min, Max)
};

// The rewards of one prestige reset. The last row serves every later reset.
struct GameResetConfig {
    int Id = 0;
    std::string RewardStr;

    // Filled from the text at import.
    std::vector<Reward> Rewards;
    void OnParsed();

    RECORD(Id, RewardStr, Rewards)
};

} // namespace tillside
