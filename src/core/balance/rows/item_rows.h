#pragma once

#include "core/vocabulary/game_param_type.h"

#include <string>

namespace tillside {

ENUM(ServiceType, None = 0, ProductRequest = 1);

// A room of a location and the product made in it.
struct ItemConfig {
    int Region = 0; // the level id
    int ItemId = 0;
    int ItemIdStr = 0;
    int StartLevel = 0;
    int RequiredRank = 0;
    int CapLevel = 0;
    tillside::ServiceType ServiceType{};
    float Value = 0; // the income of one unit at level 1
    GameParamType ParamType1{};
    float ParamValue1 = 0;
    GameParamType ParamType2{};
    float ParamValue2 = 0;
    GameParamType PriceType{};
    float Price = 0; // of building the room
    float UpgradePrice = 0;
    float UpgradePriceK = 0;
    float IncomeK = 0;
    float CycleTime = 0; // seconds
    std::string NameToken;
    std::string SpriteName;
    bool ShowUI = false;
    std::string SoftIconSprite;

    RECORD(Region, ItemId, ItemIdStr, StartLevel, RequiredRank, CapLevel, ServiceType, Value, ParamType1, ParamValue1,
           ParamType2, ParamValue2, PriceType, Price, UpgradePrice, UpgradePriceK, IncomeK, CycleTime, NameToken,
           SpriteName, ShowUI, SoftIconSprite)
};

// A level cap and its factor.
struct ItemCapConfig {
    int Cap = 0;
    float K = 0;

    RECORD(Cap, K)
};

// A star that a room earns at a level. A room's last row is also its cap.
struct ItemStarsConfig {
    int LocationId = 0;
    int ItemId = 0;
    int Levels = 0;
    GameParamType RewardParam{};
    float RewardValue = 0;
    GameParamType RewardType{};
    float IncomeK = 0;

    RECORD(LocationId, ItemId, Levels, RewardParam, RewardValue, RewardType, IncomeK)
};

// A room's card and its weight when a box draws one.
struct ItemCardConfig {
    int ItemId = 0;
    float DropChance = 0;
    int LocationId = 0;

    RECORD(ItemId, DropChance, LocationId)
};

// The cost of raising a room's card to a level.
struct ItemCardUpgradeConfig {
    int Level = 0;
    int Cards = 0;
    double PriceCurrency = 0;
    GameParamType CurrencyType{};

    RECORD(Level, Cards, PriceCurrency, CurrencyType)
};

} // namespace tillside
