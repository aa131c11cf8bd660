/*
 * Declares a system in which spawns and cycle ends feed each other: InitSceneObjects schedules the
 * first spawns, and each completed cycle removes its character or car and spawns another. The two
 * kinds run side by side and share just the points factory and the view config.
 */
#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/base/callback.h"
#include "engine/container/inject.h"

namespace tillside {

class CharacterLogicSystem;
class EnvironmentCarBehaviour;
class EnvironmentCharacterBehaviour;
class ISpawnCharacterSystem;
class LevelViewConfig;
class MapPointsFactory;
class SpawnVehicleSystem;
class VehicleLogicSystem;

// Keeps the street alive: each passer-by and each car that reaches its end is replaced by a new one.
class EnvironmentControllerSystem final : public IInitSceneObjects {
public:
    // Defined in the source file, which includes the headers for the types that are only declared
    // above.
    EnvironmentControllerSystem();

    void InitSceneObjects() override;

private:
    void SpawnNewEnvironmentCharacter();
    void SpawnNewEnvironmentCar();
    void OnCompleteCharacterCycle(EnvironmentCharacterBehaviour& passerBy);
    void OnCompleteCarCycle(EnvironmentCarBehaviour& car);

    Inject<ISpawnCharacterSystem> _spawnCharacterSystem{this};
    Inject<CharacterLogicSystem> _characterLogicSystem{this};
    Inject<SpawnVehicleSystem> _spawnVehicleSystem{this};
    Inject<VehicleLogicSystem> _vehicleLogicSystem{this};
    Inject<MapPointsFactory> _pointsFactory{this};
    Inject<LevelViewConfig> _levelViewConfig{this};
};

} // namespace tillside
