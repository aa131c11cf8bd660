#pragma once

#include "world/characters/logic/logic_system.h"
#include "world/map/traffic/base_vehicle_behaviour.h"

namespace tillside {

using VehicleLogic = Logic<BaseVehicleBehaviour>;

// The thinking half of every vehicle in the level.
class VehicleLogicSystem final : public LogicSystem<BaseVehicleBehaviour> {
public:
    // Starts the vehicle off with one behaviour. Null for a kind that has no pool.
    BaseVehicleBehaviour* AddVehicle(VehicleView& view, VehicleBehaviourType type, Route route = {}) {
        return AddLogic(view, type, route);
    }
    void RemoveVehicle(const VehicleView& view) { RemoveLogic(view); }

    // In place of its current behaviour.
    BaseVehicleBehaviour* AddNewBehaviour(VehicleView& view, VehicleBehaviourType type) {
        RemoveLastBehaviour(view);
        return AddBehaviour(view, type);
    }
};

} // namespace tillside
