/*
 * Gives the character a fixed speed, whatever route it gets, and despawns it when the point handed
 * in is of the exit type.
 */
#include "world/characters/behaviours/realtor_behaviour.h"

#include "world/characters/spawning/character_spawning.h"
#include "world/map/points/point_view.h"

namespace tillside {
namespace {

constexpr float GuideSpeed = 3.5f;

} // namespace

RealtorBehaviour::RealtorBehaviour() = default;

void RealtorBehaviour::Init(Route /*route*/) {
    SetConcreteSpeed(GuideSpeed);
}

void RealtorBehaviour::DespawnCharacter(PointView& point) {
    if (point.GetType() == PointType::RealtorCharExitPoint)
        _spawnCharacterSystem->DeSpawnCharacter(*_view);
}

} // namespace tillside
