/*
 * Describes two kinds of upgrade as plain rows: those bought once in a location, and those with
 * levels that are paid for in hard currency. Neither has a parsing pass, so the columns are used
 * as they were read.
 */
#pragma once

#include "core/vocabulary/game_param_type.h"
#include "core/vocabulary/task_action.h"

#include <string>

namespace tillside {

// There is no neutral value here: a row that leaves Type unset counts as AddCustomer.
ENUM(UpgradesConfigType, AddCustomer = 0, HireWorker = 1, ItemBoost = 2, HireWorkerAny = 3);

// An upgrade that is bought once in a location.
struct ProfitUpgradesConfig {
    int LocationId = 0;
    int Id = 0;
    UpgradesConfigType Type{};
    float Price = 0;
    GameParamType PriceType{};
    std::string PriceIcon;
    int Count = 0;
    int Param1 = 0;
    int Param2 = 0;
    int Param3 = 0;
    std::string Token;
    std::string IconStr;
    TaskAction ActionFinish{};
    std::string ActionParam1;

    RECORD(LocationId, Id, Type, Price, PriceType, PriceIcon, Count, Param1, Param2, Param3, Token, IconStr,
           ActionFinish, ActionParam1)
};

// An upgrade with levels, which is bought for hard currency and kept for good.
struct SecondaryUpgradeConfig {
    int ID = 0;
    GameParamType UpgradeType{};
    std::string NameToken;
    std::string DescriptionToken;
    GameParamType ParamType1{};
    double ParamValue1 = 0;
    GameParamType ParamType2{};
    double ParamValue2 = 0;
    float LevelUpK = 0;
    int MaxLevel = 0;
    // Unlike ProfitUpgradesConfig, this row has no column for the kind of price, since the
    // currency is the same for all of them.
    float HardPrice = 0;
    float HardPriceK = 0;
    std::string SpriteName;

    RECORD(ID, UpgradeType, NameToken, DescriptionToken, ParamType1, ParamValue1, ParamType2, ParamValue2, LevelUpK,
           MaxLevel, HardPrice, HardPriceK, SpriteName)
};

} // namespace tillside
