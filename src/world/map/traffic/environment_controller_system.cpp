/*
 * Fills the street with a staggered first batch of passers-by and cars, after which the traffic
 * sustains itself. Each spawn picks a route, creates the character or vehicle and subscribes to
 * the end of its cycle; that event removes it and spawns a successor. As one end leads to at most
 * one spawn, the first batch sets the upper limit for the traffic this system keeps going.
 */
#include "world/map/traffic/environment_controller_system.h"

#include "core/state/invoke_system.h"
#include "core/tools/random.h"
#include "world/characters/logic/character_logic_system.h"
#include "world/characters/spawning/character_spawning.h"
#include "world/map/camera/level_view_config.h"
#include "world/map/points/map_points_factory.h"
#include "world/map/traffic/environment_car_behaviour.h"
#include "world/map/traffic/environment_character_behaviour.h"
#include "world/map/traffic/spawn_vehicle_system.h"
#include "world/map/traffic/vehicle_logic_system.h"

namespace tillside {
namespace {

constexpr float SecondsBetweenFirstSpawns = 1.5f;

void ScheduleFirstSpawns(const Environments* traffic, const InvokeCallback& spawn) {
    const int count = traffic ? Random::Range(traffic->MinCount, traffic->MaxCount) : 0;
    // A count of 3 gives delays of 0, 1.5 and 3 seconds, so that they don't all set out together.
    // Null settings give a count of 0.
    for (int index = 0; index < count; ++index)
        InvokeSystem::StartInvoke(spawn, Seconds(static_cast<float>(index) * SecondsBetweenFirstSpawns));
}

// Empty when either end has no free point.
std::vector<PointView*> ChooseRoute(const MapPointsFactory& points, PointType from, PointType to) {
    // The order matters: the behaviours place their view at the front of the route and head for
    // its back.
    PointView* start = points.GetRandomPoint(from, PointFilter::Free);
    PointView* end = points.GetRandomPoint(to, PointFilter::Free);
    return start && end ? std::vector{start, end} : std::vector<PointView*>();
}

} // namespace

EnvironmentControllerSystem::EnvironmentControllerSystem() = default;

void EnvironmentControllerSystem::InitSceneObjects() {
    _levelViewConfig->CreateEnvironment();
    ScheduleFirstSpawns(_levelViewConfig->FindEnvironments(EnvironmentType::Character),
                        {this, &EnvironmentControllerSystem::SpawnNewEnvironmentCharacter});
    ScheduleFirstSpawns(_levelViewConfig->FindEnvironments(EnvironmentType::Car),
                        {this, &EnvironmentControllerSystem::SpawnNewEnvironmentCar});
}

void EnvironmentControllerSystem::SpawnNewEnvironmentCharacter() {
    const auto route = ChooseRoute(*_pointsFactory, PointType::EnvironmentCharacterSpawnPoint,
                                   PointType::EnvironmentCharacterEndPoint);
    // Without a free point at both ends nothing is spawned, and no other attempt is scheduled from
    // here.
    if (route.empty())
        return;
    const CharacterView* view = _spawnCharacterSystem->SpawnCitizen(route);
    // The cast gives null if the citizen has another kind of behaviour; it is then not followed,
    // and no successor comes from it.
    if (auto* passerBy = dynamic_cast<EnvironmentCharacterBehaviour*>(_characterLogicSystem->GetBehavior(*view)))
        passerBy->OnCycleEnd.Add(this, &EnvironmentControllerSystem::OnCompleteCharacterCycle);
}

void EnvironmentControllerSystem::SpawnNewEnvironmentCar() {
    const auto route =
        ChooseRoute(*_pointsFactory, PointType::EnvironmentCarSpawnPoint, PointType::EnvironmentCarEndPoint);
    if (route.empty())
        return;
    const VehicleView& view =
        _spawnVehicleSystem->SpawnVehicle(VehicleType::EnvironmentCar, VehicleBehaviourType::EnviromentCar, route);
    if (auto* car = dynamic_cast<EnvironmentCarBehaviour*>(_vehicleLogicSystem->GetBehavior(view)))
        car->OnCycleEnd.Add(this, &EnvironmentControllerSystem::OnCompleteCarCycle);
}

void EnvironmentControllerSystem::OnCompleteCharacterCycle(EnvironmentCharacterBehaviour& passerBy) {
    // Unsubscribing comes before the despawn: should the behaviour object be used again, a
    // leftover handler would answer the end of its next cycle a second time.
    passerBy.OnCycleEnd.RemoveAll(this);
    _spawnCharacterSystem->DeSpawnCharacter(passerBy.GetView());
    SpawnNewEnvironmentCharacter();
}

void EnvironmentControllerSystem::OnCompleteCarCycle(EnvironmentCarBehaviour& car) {
    car.OnCycleEnd.RemoveAll(this);
    _spawnVehicleSystem->DeSpawnVehicle(car.GetView());
    // The successor gets a newly chosen route and does not inherit that of the car just removed.
    SpawnNewEnvironmentCar();
}

} // namespace tillside
