#pragma once

#include "core/vocabulary/reward.h"

#include <string>

namespace tillside {

// What a kind of box can hold.
struct BoxConfig {
    int Id = 0;
    GameParamType Type{};
    float CoinChance = 0;
    int CoinMin = 0;
    int CoinMax = 0;
    int ItemCardsMin = 0;
    int ItemCardsMax = 0;
    float CommonItemChance = 0;
    float RareItemChance = 0;
    float EpicItemChance = 0;
    float LegendaryItemChance = 0;
    float CommonCardsChance = 0;
    int CommonCardsMin = 0;
    int CommonCardsMax = 0;
    float RareCardsChance = 0;
    int RareCardsMin = 0;
    int RareCardsMax = 0;
    float EpicCardsChance = 0;
    int EpicCardsMin = 0;
    int EpicCardsMax = 0;

    RECORD(Id, Type, CoinChance, CoinMin, CoinMax, ItemCardsMin, ItemCardsMax, CommonItemChance, RareItemChance,
           EpicItemChance, LegendaryItemChance, CommonCardsChance, CommonCardsMin, CommonCardsMax, RareCardsChance,
           RareCardsMin, RareCardsMax, EpicCardsChance, EpicCardsMin, EpicCardsMax)
};

// One of the prizes drawn for opening several boxes.
struct BoxFreeRewardConfig {
    int Id = 0;
    std::string RewardText;
    int Weight = 0;

    // Filled from the text at import.
    tillside::Reward Reward;
    void OnParsed();

    RECORD(Id, RewardText, Weight, Reward)
};

} // namespace tillside
