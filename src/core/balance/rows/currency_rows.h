#pragma once

#include "core/vocabulary/game_param_type.h"

#include <string>

namespace tillside {

// A currency of the player's wallet.
struct CurrencyConfig {
    GameParamType ParamType{};
    int Value = 0;      // the starting amount
    bool Reset = false; // whether it starts afresh in each location
    std::string Icon;

    RECORD(ParamType, Value, Reset, Icon)
};

// The growth factors of a formula.
struct ProgressionConfig {
    GameParamType ParamType{};
    float BaseValue = 0;
    float K1 = 0;
    float K2 = 0;

    RECORD(ParamType, BaseValue, K1, K2)
};

} // namespace tillside
