#pragma once

#include "world/characters/behaviours/character_behaviour_type.h"
#include "world/characters/logic/behaviour.h"
#include "world/characters/views/character_view.h"

namespace tillside {

struct WalkOptions {
    // The point is reserved on the way and occupied on arrival.
    bool TakePoint = true;
    // The point's animation plays on arrival.
    bool Animate = true;
};

// What every character can do: walk somewhere, face its way, and take and free the points that it stands on.
class BaseCharacterBehaviour : public Behaviour<CharacterView, CharacterBehaviourType> {
public:
    using Family = BaseCharacterBehaviour;

    // World units a second.
    static constexpr float BaseSpeed = 2.5f;

    void Reinitialize(CharacterView& character, CharacterBehaviourType type) override;
    // Back to a behaviour without a character.
    void Reset();

    // Walking. A new walk replaces the one under way. The stop distance of a walk to a node holds for all later walks.
    void GoTo(Callback<> onArrived, PointView* targetPoint, WalkOptions options = {});
    void MoveToTransform(Callback<> onArrived, const Node& target, float stopDistance, float speedFactor = 1);
    // Is there at once; without a node, at its target point.
    void ForceMoveTo(const Node* target = nullptr);
    void ResetCallback() { _callback = {}; }
    bool IsMoving() const { return _isMoving; }
    // A distance that isn't positive means "right on the spot".
    void SetStopDistance(float distance);

    // The speed of the next walks to a point.
    void SetSpeed(float factor) { _speed *= factor; }
    void SetConcreteSpeed(float speed) { _speed = speed; }
    void ResetSpeed() { _speed = BaseSpeed; }

    // The points that it walks to and stands on.
    PointView* GetTargetPoint() const { return _targetPoint; }
    void SetCurrentPoint(PointView* point);
    void FreeLastPoint();

    // Shifts the character by its point's anchor, and back.
    void SetAnchorPosition();
    void ResetAnchor();

    void Tick(float /*deltaTime*/) override { UpdateMovement(); }

protected:
    // Everybody strolls at a pace of their own, from this share of the base speed up to all of it.
    void SetRandomSpeed(float slowestFactor);
    // Lets go of its points without touching them, for when somebody else has them by now.
    void ForgetPoints();

private:
    void SetTargetPoint(PointView* point);
    void SetOff(Vec3 destination, float speed);
    void UpdateMovement();
    void RotateXToTarget(Vec3 target);
    void DetermineRotation();
    void RotateWithTarget();
    void RestartSampling();
    void Stop();
    void DestinationPointCallback();

    bool _isMoving = false;
    float _speed = BaseSpeed;
    float _stoppingDistance = 0.02f;
    WalkOptions _walk{.TakePoint = false, .Animate = false};
    Callback<> _callback;

    PointView* _targetPoint = nullptr;
    PointView* _currentPoint = nullptr;
    Vec3 _anchor;

    // It turns by how far it has come since these two samples, so that it doesn't flicker.
    Facing _facing;
    Vec3 _lastPosition;
    Vec3 _longTimePosition;
};

} // namespace tillside
