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

// How a kind of level dresses the characters that it spawns. The defaults are the main game's.
struct CharacterLooks {
    // Visitors and passers-by wear any of their looks; otherwise everybody wears the first of their own.
    bool VariedTownsfolk = true;
    // The look that everybody spawned into the level wears where they have it, passers-by excepted.
    std::string Everyone;
    // The live event's look that the workers wear.
    std::string WorkersEvent;
};

// Spawns every character, view and behaviour together, and lets visitors in one by one while there is room for them.
class SpawnCharacterSystem : public ISpawnCharacterSystem, public IInitGameLogic, public IInitSceneObjects {
public:
    explicit SpawnCharacterSystem(CharacterLooks looks = {});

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

private:
    Outfit ChooseOutfit(CharacterSkin skin, CharacterBehaviourType type) const;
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

    CharacterLooks _looks;
    GameParam* _maxCustomers = nullptr;
    bool _isCustomerSpawnInProgress = false;
};

} // namespace tillside
