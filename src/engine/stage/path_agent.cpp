/*
 * Moves the node one step toward its destination in each Update, after taking that anew from the
 * followed node, if any. When following ends, the last destination stays and is still walked to.
 */
#include "engine/stage/path_agent.h"

#include "engine/base/numbers.h"
#include "engine/frame/time.h"

namespace tillside {

REGISTER_COMPONENT(PathAgent);

Vec3 PathAgent::GetDestination() const {
    return _destination.value_or(GetNode().GetPosition());
}

void PathAgent::SetDestination(Vec3 destination) {
    _destination = destination;
    _target = nullptr;
}

void PathAgent::Follow(Node* target) {
    _target = target;
    if (target)
        _destination = target->GetPosition();
}

void PathAgent::Update() {
    if (_target)
        _destination = _target->GetPosition();
    // Half of the agents stand still at any time, and needn't read the clock.
    if (!_canMove || !_destination)
        return;
    const float step = _maxSpeed * Time::Delta();
    if (step <= 0)
        return;

    const Vec3 position = GetNode().GetPosition();
    if (position == *_destination)
        return;
    // Only X and Y count for the distance, and Z moves by the same share: 4 left and a step of 1
    // go a quarter of the way. If only Z differs, 0 remains and the node lands at once, without a
    // division by zero.
    const float remaining = (*_destination - position).XY().Length();
    GetNode().SetPosition(remaining <= step ? *_destination : Lerp(position, *_destination, step / remaining));
}

} // namespace tillside
