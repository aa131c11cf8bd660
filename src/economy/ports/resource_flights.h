#pragma once

#include "core/vocabulary/game_param_type.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/graphics/sprite.h"

namespace tillside {

// What a flight leaves at zero or empty comes from the setup of its type.
struct ResourceFlight {
    Vec2 Position = {};
    Vec2 Target = {};
    Sprite Icon = {};
    bool ShowText = false;
    int RandomOffset = 0;
};

// Flies the icons of a gain to their place on the HUD.
class IResourceBubbles : public virtual Object {
public:
    virtual void SpawnResourceBubble(GameParamType type, double count, const ResourceFlight& flight) = 0;
};

} // namespace tillside
