#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/vocabulary/characters.h"
#include "engine/container/inject.h"
#include "world/characters/behaviours/character_behaviour_type.h"

#include <vector>

namespace tillside {

class CharacterLogicSystem;
class CharacterView;
class CharactersFactory;
class GameFlags;
class ISpawnCharacterSystem;
class MapPointsFactory;
class PointView;
struct SaveKeys;
class Preferences;

// Puts the main character and the seated workers into the level, each of them once.
class WorkerSpawnSystem final : public ILoadSystem, public IInitSceneObjects {
public:
    WorkerSpawnSystem();

    // Without a point, she starts on a random spawn point. Null when she is in the level already.
    CharacterView* SpawnWorker(CharacterSkin skin, CharacterBehaviourType type = CharacterBehaviourType::DefaultWorker,
                               PointView* freePoint = nullptr);
    bool IsWorkerSpawned(CharacterSkin skin) const;
    // Only the look changes: the worker keeps her place and her task. False when she isn't in the level.
    bool SwapCharacters(CharacterSkin currentCharacter, CharacterSkin swapCharacter);

    // The workers that a save from before the slots listed, for the slots to seat. They are handed over once.
    std::vector<CharacterSkin> TakeObsoleteData();

    bool Load(bool clearData) override;
    SaveData GetData() override;
    std::vector<std::string> GetRetiredKeys() const override;
    void InitSceneObjects() override;

private:
    PointView* ChooseStartPoint() const;
    void DeleteObsoleteKey(std::string_view key);

    Inject<ISpawnCharacterSystem> _spawnCharacterSystem{this};
    Inject<SaveKeys> _keys{this};
    Inject<CharacterLogicSystem> _logicSystem{this};
    Inject<CharactersFactory> _charactersFactory{this};
    Inject<MapPointsFactory> _pointsFactory{this};
    Inject<GameFlags> _flags{this};
    Inject<Preferences> _preferences{this};

    std::vector<CharacterSkin> _obsoleteData;
    std::vector<CharacterSkin> _spawnedSkins;
};

} // namespace tillside
