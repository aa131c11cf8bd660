/*
 * Drives a vehicle to its agent's destination as a small state machine. GoTo sets the destination
 * and enters Moving, UpdateMovement advances the vehicle each tick, and on arrival the method Stop
 * returns it to Idle and runs the callback given to GoTo. The state of the same name, Stop, is a
 * halt before an obstacle, which CheckObstacles enters and leaves.
 */
#include "world/map/traffic/base_vehicle_behaviour.h"

#include "core/state/invoke_system.h"
#include "engine/stage/box_collider.h"
#include "world/map/points/point_view.h"

#include <utility>

namespace tillside {
namespace {

constexpr float StoppingDistance = 0.01f;

constexpr std::string_view ObstacleLayer = "Obstacles";
constexpr float SightLength = 2.5f;
// How far each look strays to the left of the heading.
constexpr float SightOffsets[] = {-0.15f, 0.15f, 0};
constexpr Seconds Patience(10);

} // namespace

void BaseVehicleBehaviour::Reinitialize(VehicleView& vehicle, VehicleBehaviourType type) {
    Behaviour::Reinitialize(vehicle, type);
    _state = VehicleState::Idle;
    ResetSpeed();
}

void BaseVehicleBehaviour::GoTo(Callback<> onArrived, const PointView* targetPoint) {
    _callback = std::move(onArrived);
    if (_behaviourType != VehicleBehaviourType::EnviromentCar)
        _view->LightingParticleAction(true);
    _view->GetAgent().SetCanMove(true);
    if (targetPoint)
        _view->GetAgent().SetDestination(targetPoint->GetPosition());
    // The remaining way is measured to the agent's destination, so this has to follow
    // SetDestination. Without a target point the agent's earlier destination still holds.
    _view->SetRotationFlip(GetRemainingWay().X < 0);
    _state = VehicleState::Moving;
}

void BaseVehicleBehaviour::Stop() {
    _view->LightingParticleAction(false);
    _state = VehicleState::Idle;
    // The member is emptied before the call, so a callback that starts the next trip with GoTo can
    // store a new one without losing it.
    std::exchange(_callback, {})();
}

void BaseVehicleBehaviour::CheckObstacles() {
    const bool blocked = _checkObstacles && SeesObstacle();
    // Only a change goes further, so the patience timer starts once per halt and is not restarted
    // by each look that finds the way still blocked.
    if (blocked == (_state == VehicleState::Stop))
        return;
    _state = blocked ? VehicleState::Stop : VehicleState::Moving;
    if (!blocked)
        InvokeSystem::CancelInvoke({this, &BaseVehicleBehaviour::Stop});
    else if (!WaitsForEver())
        InvokeSystem::StartInvoke({this, &BaseVehicleBehaviour::Stop}, Patience);
}

// The agent moves the vehicle too, so it goes at twice the agent's speed, and the agent takes the last step.
void BaseVehicleBehaviour::UpdateMovement(float deltaTime) {
    if (_state != VehicleState::Moving)
        return;
    const Vec3 way = GetRemainingWay();
    // At speed 2 and a tick of 0.1 the step is 0.2: with 0.5 left it is added, with 0.15 left it
    // is not, as it would overshoot.
    const float step = _view->GetAgent().GetMaxSpeed() * deltaTime;
    if (way.Length() < StoppingDistance) {
        _view->SetPosition(_view->GetAgent().GetDestination());
        Stop();
    } else if (way.Length() > step) {
        _view->ChangePosition(way.Normalized() * step);
    }
}

Vec3 BaseVehicleBehaviour::GetRemainingWay() const {
    return _view->GetAgent().GetDestination() - _view->GetPosition();
}

bool BaseVehicleBehaviour::SeesObstacle() {
    const Vec2 forward = GetRemainingWay().XY().Normalized();
    const Vec2 left{-forward.Y, forward.X};
    // For a heading of (1, 0), left is (0, 1), and the first look goes along (1, -0.15), slightly
    // to the right.
    const Vec2 direction = (forward + left * SightOffsets[_directionsCounter]).Normalized();
    _directionsCounter = (_directionsCounter + 1) % std::size(SightOffsets);
    return BoxCollider::CastRay(_view->GetModel().GetPosition().XY(), direction, SightLength, ObstacleLayer) != nullptr;
}

bool BaseVehicleBehaviour::WaitsForEver() const {
    return _behaviourType == VehicleBehaviourType::PrisonerBus ||
           _behaviourType == VehicleBehaviourType::LoadPrisonerBus;
}

} // namespace tillside
