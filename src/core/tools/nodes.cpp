/*
 * Works out, one axis at a time, the shift that keeps a popup inside its parent, and puts off
 * destruction through delayed tween calls.
 */
#include "core/tools/nodes.h"

#include "engine/tween/tween.h"

namespace tillside {

namespace {

// Along one axis. What sticks out at both ends is pushed both ways.
float ShiftInside(float start, float end, float parentStart, float parentEnd, float border) {
    // With a parent from 0 to 100 and a border of 5, a span from -10 to 30 moves by 15 and starts
    // at 5.
    const float forwards = start < parentStart ? parentStart - start + border : 0;
    const float backwards = end > parentEnd ? end - parentEnd + border : 0;
    return forwards - backwards;
}

} // namespace

// The window must have a parent. The result is added to targetPos, not used instead of it.
Vec2 GetOffsetToPos(const Node& window, Vec2 targetPos, Vec2 bordersOffset) {
    const Rect parent = window.GetParent()->GetRect();
    const Rect placed{window.GetRect().Min + targetPos, window.GetRect().Max + targetPos};
    return {ShiftInside(placed.Min.X, placed.Max.X, parent.Min.X, parent.Max.X, bordersOffset.X),
            ShiftInside(placed.Min.Y, placed.Max.Y, parent.Min.Y, parent.Max.Y, bordersOffset.Y)};
}

void DestroyAfter(Node& node, float seconds) {
    Tweens::DelayedCall(&node, seconds, {&node, &Node::Destroy});
}

void DestroyComponentAfter(Component& component, float seconds) {
    Tweens::DelayedCall(&component, seconds, {&component, &Component::DestroyComponent});
}

} // namespace tillside
