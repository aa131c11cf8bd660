#pragma once

#include "core/balance/rows/store_rows.h"
#include "core/vocabulary/game_param_type.h"
#include "core/vocabulary/quality.h"
#include "engine/base/color.h"
#include "engine/graphics/sprite.h"

namespace tillside {

// The small and the big icon of a kind of reward.
struct RewardSpriteConfig {
    GameParamType Type{};
    Sprite Sprite1;
    Sprite Sprite2;

    RECORD(Type, Sprite1, Sprite2)
};

// The colour of a quality of equipment.
struct InvItemQualityConfig {
    InventoryItemQuality Quality{};
    tillside::Color Color;

    RECORD(Quality, Color)
};

// The colour in which a card of a quality comes out of a box.
struct BoxCardQualityConfig {
    tillside::Quality Quality{};
    tillside::Color Color;

    RECORD(Quality, Color)
};

// The button of one kind of step of a chain offer.
struct ChainOfferViewConfig {
    ChainOfferType Type{};
    Color ButtonBackColor;
    Color ButtonFrontColor;

    RECORD(Type, ButtonBackColor, ButtonFrontColor)
};

ENUM(VehicleType, None = 0, EnvironmentCar = 1);

// The look of a vehicle in the street.
struct VehicleVisualConfig {
    VehicleType Skin{};
    Sprite Picture;

    RECORD(Skin, Picture)
};

} // namespace tillside
