#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tillside {

// How a thing in the world answers a tap: it swells by half, once.
inline Tween PlayTapPunch(Node& node) {
    constexpr float Swell = 0.5f;
    constexpr float Duration = 0.3f;
    return Tweens::PunchScale(node, node.GetScale() * Swell, Duration, 0, 0).SetEase(Ease::Linear);
}

} // namespace tillside
