/*
 * Lends pooled views and keeps a list of those in use, which serves both for numbering them and
 * for telling whether a view may go back.
 */
#include "world/map/traffic/vehicle_factory.h"

#include "core/resources/game_resources.h"
#include "engine/container/pool.h"
#include "world/map/traffic/vehicle_view.h"

namespace tillside {

VehicleFactory::VehicleFactory() = default;

VehicleView& VehicleFactory::SpawnVehicle(VehicleType type) {
    VehicleView& vehicle = _pool->Spawn();
    _vehicles.push_back(&vehicle);
    // Counted after the push, so the first vehicle gets 1. A number can come up again after a
    // removal.
    vehicle.Reinitialize(type, static_cast<int>(_vehicles.size()));
    if (const VehicleVisualView* visual = vehicle.GetCurrentVisual())
        vehicle.SetVisualView(_resources->GetSprite(visual->GetSpriteName()));
    return vehicle;
}

void VehicleFactory::RemoveVehicle(VehicleView& vehicle) {
    // Only a listed view is despawned, so a second call cannot return it to the pool twice.
    if (std::erase(_vehicles, &vehicle) > 0)
        _pool->Despawn(vehicle);
}

} // namespace tillside
