#pragma once

#include "core/vocabulary/characters.h"
#include "economy/ports/customer_spawning.h"

#include <vector>

namespace tillside {

class CharacterView;
class PointView;
enum class CharacterBehaviourType;

// Brings characters into the level and takes them out, and keeps it filled with visitors.
class ISpawnCharacterSystem : public ICustomerSpawning {
public:
    // Starts the visitors, which the first tutorial holds back.
    virtual void PlayCustomersSpawn() = 0;

    virtual CharacterView* SpawnCharacter(CharacterSkin skin, CharacterBehaviourType type, PointView* point) = 0;
    // A passer-by on a route; null for an empty one.
    virtual CharacterView* SpawnCitizen(const std::vector<PointView*>& points) = 0;
    virtual void DeSpawnCharacter(CharacterView& view) = 0;
};

} // namespace tillside
