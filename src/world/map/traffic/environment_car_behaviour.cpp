/*
 * Places a car at the first point of its route, drives it to the last one, and raises OnCycleEnd
 * after a short pause.
 */
#include "world/map/traffic/environment_car_behaviour.h"

#include "core/state/invoke_system.h"
#include "world/map/points/point_view.h"

namespace tillside {
namespace {

constexpr Seconds ParkingTime(1);

} // namespace

void EnvironmentCarBehaviour::Init(Route route) {
    if (route.empty())
        return;
    const Node& start = route.front()->GetNode();
    _view->LightingParticleAction(false);
    _view->MoveToRoadLine();
    _view->SetPosition(start.GetPosition());
    _view->SetRotation(start.GetRotation(), true);
    GoTo({this, &EnvironmentCarBehaviour::OnDestinationPoint}, route.back());
}

// Also reached when the base class gives up a blocked trip, so the cycle ends then too.
void EnvironmentCarBehaviour::OnDestinationPoint() {
    InvokeSystem::StartInvoke({this, &EnvironmentCarBehaviour::OnStopMoveToPoint}, ParkingTime);
}

} // namespace tillside
