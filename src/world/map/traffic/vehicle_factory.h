#pragma once

#include "core/resources/visual_configs.h"
#include "engine/container/inject.h"

namespace tillside {

class GameResources;
class VehicleView;
template <class T>
class ViewPool;

// Hands out the level's vehicle views.
class VehicleFactory final : public Object {
public:
    VehicleFactory();

    VehicleView& SpawnVehicle(VehicleType type);
    // Does nothing for a view that is back already.
    void RemoveVehicle(VehicleView& vehicle);

    const std::vector<VehicleView*>& GetVehicles() const { return _vehicles; }

private:
    Inject<ViewPool<VehicleView>> _pool{this};
    Inject<GameResources> _resources{this};
    std::vector<VehicleView*> _vehicles;
};

} // namespace tillside
