/*
 * Walks a character to a point or a node, and keeps its facing, its animation and the state of its
 * points in step with that. GoTo and MoveToTransform store a callback and set the path agent
 * going; Tick then turns the character and, once it is within the stopping distance, stops it and
 * runs the callback. The target point is where it is heading and the current point is where it
 * stands; arriving makes the first into the second. The walking code uses the view unchecked, so
 * Reinitialize has to come first.
 */
#include "world/characters/behaviours/base_character_behaviour.h"

#include "core/tools/random.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "world/map/points/point_view.h"

#include <cmath>
#include <utility>

namespace tillside {
namespace {

// The stopping distance has to stay above zero: the arrival test is a strict less-than, so a walk
// with zero would never end.
constexpr float OnTheSpot = 0.01f;
// It turns after so much travel, and shows its back when that took it up by more than the second.
constexpr float TurnSampleDistance = 0.2f;
constexpr float BackViewRise = 0.09f;

} // namespace

void BaseCharacterBehaviour::Reinitialize(CharacterView& character, CharacterBehaviourType type) {
    Behaviour::Reinitialize(character, type);
    character.GetAgent().SetCanMove(false);
    _isMoving = false;
    ForgetPoints();
    ResetSpeed();
}

void BaseCharacterBehaviour::Reset() {
    _view = nullptr;
    _behaviourType = CharacterBehaviourType::None;
    // A stop distance outlives its walk, so without this it would carry over to the next
    // character.
    _stoppingDistance = OnTheSpot;
    _isMoving = false;
    ForgetPoints();
}

void BaseCharacterBehaviour::GoTo(Callback<> onArrived, PointView* targetPoint, WalkOptions options) {
    ResetAnchor();
    if (!targetPoint) {
        LogWarning("Target is null");
        return;
    }
    _walk = options;
    _callback = std::move(onArrived);
    // This clears the old target's reservation, so it has to come before the new one is made. On a
    // second walk to the same point, the reverse order would leave that point unreserved.
    SetTargetPoint(targetPoint);
    RotateXToTarget(targetPoint->GetPosition());
    if (options.TakePoint)
        targetPoint->SetReserved(true);
    // The queues and the matching hear of this, and may send somebody else there before it returns.
    if (PointView* left = std::exchange(_currentPoint, nullptr))
        left->FreePoint();
    RestartSampling();
    SetOff(targetPoint->GetPosition(), _speed);
}

// There is no target point on such a walk, so arriving brings no anchor and no point animation.
// The factor scales BaseSpeed and not the speed set for walks to points: a factor of 2 gives 5
// units a second.
void BaseCharacterBehaviour::MoveToTransform(Callback<> onArrived, const Node& target, float stopDistance,
                                             float speedFactor) {
    _callback = std::move(onArrived);
    SetTargetPoint(nullptr);
    RotateXToTarget(target.GetPosition());
    SetStopDistance(stopDistance);
    SetOff(target.GetPosition(), speedFactor * BaseSpeed);
}

// Only the view is moved. If a walk to the target point is under way, the next Tick finds no
// distance left and runs the arrival as usual.
void BaseCharacterBehaviour::ForceMoveTo(const Node* target) {
    if (target)
        _view->SetPosition(target->GetPosition());
    else if (_targetPoint)
        _view->SetPosition(_targetPoint->GetPosition());
}

void BaseCharacterBehaviour::SetStopDistance(float distance) {
    _stoppingDistance = distance > 0 ? distance : OnTheSpot;
}

void BaseCharacterBehaviour::SetCurrentPoint(PointView* point) {
    _currentPoint = point;
    if (point)
        point->SetCharacter(_view);
}

// The current point is cleared before it is freed, so whoever hears of the freeing already finds
// this character without it.
void BaseCharacterBehaviour::FreeLastPoint() {
    SetTargetPoint(nullptr);
    if (PointView* left = std::exchange(_currentPoint, nullptr))
        left->FreePoint();
}

void BaseCharacterBehaviour::SetAnchorPosition() {
    if (const auto* anchor = _currentPoint ? _currentPoint->GetNode().Get<PointAnchor>() : nullptr) {
        _anchor = anchor->GetAnchor();
        _view->ChangePosition(_anchor);
    }
}

// Takes back exactly the shift that SetAnchorPosition stored, and zeroes it so that a second call
// moves nothing.
void BaseCharacterBehaviour::ResetAnchor() {
    if (_view)
        _view->ChangePosition(-_anchor);
    _anchor = {};
}

// A factor of 0.6 gives a speed between 1.5 and 2.5.
void BaseCharacterBehaviour::SetRandomSpeed(float slowestFactor) {
    _speed = Random::Range(slowestFactor * BaseSpeed, BaseSpeed);
}

void BaseCharacterBehaviour::ForgetPoints() {
    _targetPoint = nullptr;
    _currentPoint = nullptr;
}

void BaseCharacterBehaviour::SetTargetPoint(PointView* point) {
    if (_targetPoint)
        _targetPoint->SetReserved(false);
    _targetPoint = point;
}

void BaseCharacterBehaviour::SetOff(Vec3 destination, float speed) {
    PathAgent& agent = _view->GetAgent();
    agent.SetCanMove(true);
    agent.SetDestination(destination);
    agent.SetMaxSpeed(speed);
    _isMoving = true;
}

void BaseCharacterBehaviour::UpdateMovement() {
    if (!_isMoving)
        return;
    DetermineRotation();
    const Vec2 remaining = (_view->GetAgent().GetDestination() - _view->GetPosition()).XY();
    // Both sides are squared to save the root. With a stopping distance of 0.5, a character that
    // is 0.3 away on both axes has arrived, as 0.18 is below 0.25.
    if (remaining.SqrLength() < _stoppingDistance * _stoppingDistance) {
        // Stopping comes before the callback, because the callback may start the next walk, which
        // a later Stop would halt.
        Stop();
        DestinationPointCallback();
    }
}

void BaseCharacterBehaviour::RotateXToTarget(Vec3 target) {
    const float x = _view->GetPosition().X;
    _facing.X = x < target.X ? Facing::Right : Facing::Left;
    _lastPosition.X = x;
    _view->UpdateMovingVector(_facing, true);
}

// The side follows movement across alone, while front or back is decided after 0.2 of travel on
// either axis. Coming 0.25 across and 0.05 up shows the front; 0.25 across and 0.1 up shows the
// back. Level and downward walks show the front.
void BaseCharacterBehaviour::DetermineRotation() {
    const Vec3 position = _view->GetPosition();
    if (const float across = position.X - _lastPosition.X; std::abs(across) >= TurnSampleDistance) {
        _facing.X = across > 0 ? Facing::Right : Facing::Left;
        _lastPosition.X = position.X;
    }
    const Vec3 travelled = position - _longTimePosition;
    if (std::abs(travelled.X) >= TurnSampleDistance || std::abs(travelled.Y) >= TurnSampleDistance) {
        _facing.Y = position.Y - _lastPosition.Y > BackViewRise ? Facing::Back : Facing::Front;
        _lastPosition.Y = position.Y;
        _longTimePosition = position;
    }
    _view->UpdateMovingVector(_facing, true);
}

// The scale of the point's node doubles as a facing: a scale of -1 and 1 becomes a facing of -1
// and 1.
void BaseCharacterBehaviour::RotateWithTarget() {
    const Vec3 scale = _targetPoint->GetNode().GetScale();
    _facing = {ToInt(scale.X), ToInt(scale.Y)};
}

void BaseCharacterBehaviour::RestartSampling() {
    _lastPosition = _longTimePosition = _view->GetPosition();
}

void BaseCharacterBehaviour::Stop() {
    _isMoving = false;
    _view->GetAgent().SetCanMove(false);
    if (_targetPoint) {
        // SetAnchorPosition reads the current point, so this has to be set first. The target point
        // stays set after the arrival too.
        _currentPoint = _targetPoint;
        RotateWithTarget();
        SetAnchorPosition();
    }
    _view->UpdateMovingVector(_facing, false);
    if (_targetPoint && _walk.Animate)
        _view->PlayAnimation(_targetPoint->GetAnimationName());
    // The anchor may just have shifted the view; sampling afresh keeps that shift from counting as
    // travel.
    RestartSampling();
}

void BaseCharacterBehaviour::DestinationPointCallback() {
    // The callback is taken out before it runs, since it may start a new walk that stores its own,
    // and clearing the field afterwards would wipe that one.
    const Callback<> onArrived = std::exchange(_callback, {});
    if (_walk.TakePoint && _currentPoint) {
        _currentPoint->SetReserved(false);
        _currentPoint->SetCharacter(_view);
    }
    onArrived();
}

} // namespace tillside
