#pragma once

#include "engine/container/inject.h"
#include "world/map/traffic/base_vehicle_behaviour.h"

namespace tillside {

class VehicleFactory;
class VehicleLogicSystem;

// Puts vehicles into the level and takes them out, view and behaviour together.
class SpawnVehicleSystem final : public Object {
public:
    SpawnVehicleSystem();

    VehicleView& SpawnVehicle(VehicleType vehicleType, VehicleBehaviourType type, Route route);
    void DeSpawnVehicle(VehicleView& vehicle);

private:
    Inject<VehicleFactory> _vehicles{this};
    Inject<VehicleLogicSystem> _vehicleLogic{this};
};

} // namespace tillside
