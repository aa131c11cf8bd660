#pragma once

#include "engine/base/event.h"
#include "engine/base/geometry.h"

#include <optional>

namespace tillside {

// Tells a paged window when the player swipes.
class SwipeListener {
public:
    // In canvas units, so that a swipe is the same share of the picture in a window of any size.
    static constexpr float MinSwipeDistance = 250;

    // With the unit vector of the axis along which the pointer moved most.
    Event<Vec2> OnDragSwipeDirection;

    void Enable() { _enabled = true; }
    void Disable() { _enabled = false; }

    // Once a frame: watches the pointer.
    void Tick();
    // For an owner that hears of drags itself.
    void OnBeginDrag(Vec2 start) { _start = start; }
    void OnEndDrag(Vec2 end);

private:
    std::optional<Vec2> _start;
    bool _enabled = true;
};

} // namespace tillside
