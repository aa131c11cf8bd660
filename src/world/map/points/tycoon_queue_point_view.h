#pragma once

#include "world/map/points/point_view.h"

namespace tillside {

// A queue point whose occupant fidgets now and then.
class TycoonQueuePointView final : public PointView {
public:
    void SetCharacter(CharacterView* character) override;
    void FreePoint() override;

    FIELDS(PointView, _animationChance, _waitingTime, _waitingAnimationKeys)

private:
    void TryStartWaitingAnimation();
    void WaitingTimeout();

    // In percent.
    int _animationChance = 50;
    // Whole seconds before an animation, from X up to but not including Y.
    Vec2 _waitingTime{3, 5};
    std::vector<std::string> _waitingAnimationKeys;
};

} // namespace tillside
