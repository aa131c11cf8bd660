#pragma once

#include "engine/scene/fields.h"

namespace tillside {

// Walks its node in a straight line at its maximum speed, and lands exactly on the destination.
class PathAgent final : public Component, public IUpdate {
public:
    // Its own place until it is given one.
    Vec3 GetDestination() const;
    // Also ends following.
    void SetDestination(Vec3 destination);
    // Keeps the destination on a node for as long as that lives; null ends it.
    void Follow(Node* target);
    Node* GetFollowTarget() const { return _target; }

    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }
    // World units a second, over the ground.
    float GetMaxSpeed() const { return _maxSpeed; }
    void SetMaxSpeed(float speed) { _maxSpeed = speed; }

    void Update() override;

    FIELDS(Component, _maxSpeed, _canMove)

private:
    std::optional<Vec3> _destination;
    Handle<Node> _target;
    float _maxSpeed = 1;
    bool _canMove = true;
};

} // namespace tillside
