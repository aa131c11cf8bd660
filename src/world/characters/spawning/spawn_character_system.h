#pragma once

#include "core/lifecycle/lifecycle.h"
#include "world/characters/behaviours/character_behaviour_type.h"
#include "world/characters/spawning/character_spawning.h"
#include "world/characters/views/character_view.h"

namespace tillside {

class CharacterLogicSystem;
class CharactersFactory;
class CharactersManagementSystem;
class GameFlags;
class GameParam;
class GameParamFactory;
class MapPointsFactory;
class QueueSystem;
struct LevelTables;

// Spawns every character, view and behaviour together, and lets visitors in one by one while there is room for them.
class SpawnCharacterSystem : public ISpawnCharacterSystem, public IInitGameLogic, public IInitSceneObjects {
public:
    SpawnCharacterSystem();

    void PlayCustomersSpawn() override { CheckCustomerSpawn(); }
    void CheckCustomerSpawn() override;

    CharacterView* SpawnCharacter(CharacterSkin skin, CharacterBehaviourType type, PointView* point) override;
    CharacterView* SpawnCitizen(const std::vector<PointView*>& points) override;
    void DeSpawnCharacter(CharacterView& view) override;

    void InitGameLogic() override;
    void InitSceneObjects() override;

protected:
    // Who comes in as a visitor or walks by. Here it is any of the townsfolk.
    virtual CharacterSkin ChooseCitizenSkin() const;
    // What a character wears in this level. Here the townsfolk pick any of their looks, and the staff their first.
    virtual Outfit ChooseOutfit(CharacterSkin skin, CharacterBehaviourType type) const;

private:
    CharacterView& Spawn(CharacterSkin skin, CharacterBehaviourType type, const std::vector<PointView*>& route);

    int CountMissingCustomers() const;
    bool HasRoom() const;
    void InitiateCustomersSpawn();
    void SpawnCustomer();
    void ScheduleNextCustomer();

    Inject<CharactersFactory> _characters{this};
    Inject<CharacterLogicSystem> _characterLogic{this};
    Inject<CharactersManagementSystem> _charactersManagement{this};
    Inject<QueueSystem> _queueSystem{this};
    Inject<MapPointsFactory> _pointsFactory{this};
    Inject<LevelTables> _tables{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameFlags> _flags{this};
    Inject<GameResources> _resources{this};

    GameParam* _maxCustomers = nullptr;
    bool _isCustomerSpawnInProgress = false;
};

} // namespace tillside
