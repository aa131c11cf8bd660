#pragma once

#include "world/characters/logic/behaviour.h"
#include "world/map/traffic/vehicle_view.h"

namespace tillside {

ENUM(VehicleBehaviourType, None = 0, PoliceCar = 1, PrisonerBus = 2, TutorialPoliceCar = 3, LoadPrisonerBus = 4,
     SpecialCar = 5, EnviromentCar = 6, BossCar = 7, GaragePoliceCar = 8, SWATGaragePoliceCar = 9, PoliceBoat = 10,
     ElitePrisonBus = 11, FBIPrisonerHelicopter = 12);

enum class VehicleState { Idle, Moving, Stop };

// What every vehicle can do: drive to a point, and stop for what is in its way.
class BaseVehicleBehaviour : public Behaviour<VehicleView, VehicleBehaviourType> {
public:
    using Family = BaseVehicleBehaviour;

    void Reinitialize(VehicleView& vehicle, VehicleBehaviourType type) override;
    void Tick(float deltaTime) override { UpdateMovement(deltaTime); }

    VehicleState GetState() const { return _state; }
    void SetState(VehicleState state) { _state = state; }

    // For a behaviour that keeps a pace of its own. The driving goes by the agent's.
    float GetCurrentSpeed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void ResetSpeed() { _speed = _baseSpeed; }
    void GoTo(Callback<> onArrived, const PointView* targetPoint);
    // Ends the trip as if it had arrived.
    void Stop();

    // Looks ahead: to the right, to the left and straight on, in turn. A vehicle that stays blocked gives up its trip.
    void CheckObstacles();
    void SetCheckObstacleFlag(bool check) { _checkObstacles = check; }

protected:
    float _baseSpeed = 0;

private:
    void UpdateMovement(float deltaTime);
    Vec3 GetRemainingWay() const;
    bool SeesObstacle();
    bool WaitsForEver() const;

    VehicleState _state = VehicleState::Idle;
    float _speed = 0;
    Callback<> _callback;
    bool _checkObstacles = true;
    size_t _directionsCounter = 0;
};

} // namespace tillside
