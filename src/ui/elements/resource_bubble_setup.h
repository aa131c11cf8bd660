#pragma once

#include "core/vocabulary/game_param_type.h"
#include "core/vocabulary/game_play_element.h"

namespace tillside {

// How a gain of one currency flies to the HUD.
struct ResourceBubbleSetup {
    GameParamType ParamType = GameParamType::None;
    tillside::GamePlayElement GamePlayElement = GamePlayElement::None;
    // The amount that one icon stands for, and the most icons at once.
    int Conversion = 1;
    int Max = 10;
    // A sprite's name.
    std::string Icon;

    int CountIcons(double gain) const;

    RECORD(ParamType, GamePlayElement, Conversion, Max, Icon)
};

} // namespace tillside
