#pragma once

#include "core/vocabulary/game_param_type.h"

namespace tillside {

// Something given to the player. The type decides what the id names: a card, a piece of equipment, a photo.
struct Reward {
    GameParamType Type = GameParamType::None;
    int Id = 0;
    float Amount = 0;

    bool operator==(const Reward&) const = default;

    RECORD(Type, Id, Amount)
};

} // namespace tillside
