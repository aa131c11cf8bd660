/*
 * Keeps a vehicle's view and its behaviour in step: the view is made first because the logic
 * attaches to it, and the two go in the opposite order.
 */
#include "world/map/traffic/spawn_vehicle_system.h"

#include "world/map/traffic/vehicle_factory.h"
#include "world/map/traffic/vehicle_logic_system.h"

namespace tillside {

SpawnVehicleSystem::SpawnVehicleSystem() = default;

VehicleView& SpawnVehicleSystem::SpawnVehicle(VehicleType vehicleType, VehicleBehaviourType type, Route route) {
    VehicleView& vehicle = _vehicles->SpawnVehicle(vehicleType);
    // The result is not checked: a behaviour type without a pool gives null here, and the view is
    // returned all the same.
    _vehicleLogic->AddVehicle(vehicle, type, route);
    return vehicle;
}

void SpawnVehicleSystem::DeSpawnVehicle(VehicleView& vehicle) {
    _vehicleLogic->RemoveVehicle(vehicle);
    _vehicles->RemoveVehicle(vehicle);
}

} // namespace tillside
