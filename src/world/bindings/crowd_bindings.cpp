/*
 * Fills a container with the factories, systems and pools that characters and traffic need. Both
 * functions only register things in the scope they are given and keep nothing themselves. The
 * behaviours get one pool for each type, next to separate pools for views and logic.
 */
#include "world/bindings/crowd_bindings.h"

#include "world/characters/behaviours/base_customer_behaviour.h"
#include "world/characters/behaviours/base_worker_behaviour.h"
#include "world/characters/behaviours/realtor_behaviour.h"
#include "world/characters/logic/character_logic_system.h"
#include "world/characters/spawning/characters_factory.h"
#include "world/map/traffic/environment_car_behaviour.h"
#include "world/map/traffic/environment_character_behaviour.h"
#include "world/map/traffic/environment_controller_system.h"
#include "world/map/traffic/spawn_vehicle_system.h"
#include "world/map/traffic/vehicle_factory.h"
#include "world/map/traffic/vehicle_logic_system.h"

namespace tillside {

void BindCharacters(Container& scope) {
    scope.Bind<CharactersFactory>();
    // The same 50 as the logic pool below, while the four behaviour pools add up to 41 (10 + 10 +
    // 1 + 20).
    scope.BindSelf<ViewPool<CharacterView>>(50, "CharacterView", "Characters");
    scope.Bind<CharacterLogicSystem>();
    scope.BindSelf<Pool<CharacterLogic>>(50);
    BehaviourPool<BaseCustomerBehaviour>::Bind(scope, 10);
    BehaviourPool<BaseWorkerBehaviour>::Bind(scope, 10);
    BehaviourPool<RealtorBehaviour>::Bind(scope, 1);
    // This pool comes with the characters, so BindTraffic alone doesn't register it.
    BehaviourPool<EnvironmentCharacterBehaviour>::Bind(scope, 20);
}

void BindTraffic(Container& scope) {
    scope.Bind<EnvironmentControllerSystem>();
    scope.Bind<SpawnVehicleSystem>();
    scope.Bind<VehicleLogicSystem>();
    scope.BindSelf<Pool<VehicleLogic>>(1);
    BehaviourPool<EnvironmentCarBehaviour>::Bind(scope, 10);
    scope.BindSelf<VehicleFactory>();
    scope.BindSelf<ViewPool<VehicleView>>(15, "VehicleView", "Vehicles");
}

} // namespace tillside
