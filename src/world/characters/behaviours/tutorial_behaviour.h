#pragma once

#include "world/characters/behaviours/base_character_behaviour.h"

namespace tillside {

// A character that the tutorial can send about. The tutorial's receiver hears of each arrival.
class TutorialBehaviour : public BaseCharacterBehaviour {
public:
    void MoveToPoint(PointView* point, Callback<PointView&> onArrived = {});
    // Always at the base speed.
    void MoveToTransform(const Node& target, float stopDistance);
};

} // namespace tillside
