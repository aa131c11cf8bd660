#pragma once

#include "engine/base/event.h"
#include "world/map/traffic/base_vehicle_behaviour.h"

namespace tillside {

// A car that drives once from the start of its route to the end.
class EnvironmentCarBehaviour final : public BaseVehicleBehaviour {
public:
    static constexpr Kind Type = Kind::EnviromentCar;

    // A moment after it has arrived.
    Event<EnvironmentCarBehaviour&> OnCycleEnd;

    void Init(Route route) override;

private:
    void OnDestinationPoint();
    void OnStopMoveToPoint() { OnCycleEnd(*this); }
};

} // namespace tillside
