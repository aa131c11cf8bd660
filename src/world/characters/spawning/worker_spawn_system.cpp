/*
 * Brings workers into the level through the spawn system and remembers the skins of the default
 * workers, so that none is spawned twice. It also carries over workers from two older save
 * formats: Load gathers their skins in a buffer and deletes the record that it found, and
 * TakeObsoleteData empties the buffer, so it has something to give only after Load.
 */
#include "world/characters/spawning/worker_spawn_system.h"

#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/state/game_flags.h"
#include "engine/storage/preferences.h"
#include "world/characters/behaviours/worker_behaviour.h"
#include "world/characters/logic/character_logic_system.h"
#include "world/characters/spawning/character_spawning.h"
#include "world/characters/spawning/characters_factory.h"
#include "world/map/points/map_points_factory.h"

#include <utility>

namespace tillside {
namespace {

// Two formats in which workers were saved before they had slots, the older first.

struct SpawnCharactersSaveData {
    std::vector<CharacterSkin> WorkerSkins;

    RECORD(WorkerSkins)
};

struct WorkerSpawnData {
    CharacterSkin Skin{};

    RECORD(Skin)
};

struct SpawnWorkersSaveData {
    std::vector<WorkerSpawnData> List;

    RECORD(List)
};

} // namespace

WorkerSpawnSystem::WorkerSpawnSystem() = default;

CharacterView* WorkerSpawnSystem::SpawnWorker(CharacterSkin skin, CharacterBehaviourType type, PointView* freePoint) {
    if (IsWorkerSpawned(skin))
        return nullptr;
    // The start point is settled before anything is spawned, so that a level without one leaves no
    // half-placed worker behind.
    PointView* start = freePoint ? freePoint : ChooseStartPoint();
    if (!start) {
        LogError("The level has no WorkerSpawnPoint for {}", EnumName(skin));
        return nullptr;
    }

    // No point is passed on, because the start point goes to the worker's behaviour below.
    CharacterView* view = _spawnCharacterSystem->SpawnCharacter(skin, type, nullptr);
    if (type == CharacterBehaviourType::DefaultWorker)
        _spawnedSkins.push_back(skin);
    // The spawn has already registered the view with the logic system, so its behaviour can be
    // asked for here. The cast gives null for a behaviour that isn't a worker's, and then nothing
    // is started.
    if (auto* worker = dynamic_cast<IWorkerBehaviour*>(_logicSystem->GetBehavior(*view)))
        worker->StartBehaviour(*start);
    return view;
}

bool WorkerSpawnSystem::IsWorkerSpawned(CharacterSkin skin) const {
    return std::ranges::count(_spawnedSkins, skin) > 0;
}

bool WorkerSpawnSystem::SwapCharacters(CharacterSkin currentCharacter, CharacterSkin swapCharacter) {
    CharacterView* view = _charactersFactory->GetBySkin(currentCharacter);
    // A view with this skin isn't enough, as it may belong to a character who is no listed worker.
    if (!view || !IsWorkerSpawned(currentCharacter))
        return false;
    // The list has to follow the look. After a swap from A to B, IsWorkerSpawned is true for B,
    // and A can be spawned again.
    std::ranges::replace(_spawnedSkins, currentCharacter, swapCharacter);
    view->ShowSkin(swapCharacter);
    return true;
}

std::vector<CharacterSkin> WorkerSpawnSystem::TakeObsoleteData() {
    return std::exchange(_obsoleteData, {});
}

bool WorkerSpawnSystem::Load(bool clearData) {
    if (clearData)
        return true;
    // The older record goes first: while it holds data, the later format isn't read in the same
    // load.
    if (!Saves::GetSaveDataByKey(_keys->OldSpawnCharacters).empty()) {
        if (const auto saved = Saves::Read<SpawnCharactersSaveData>(_keys->OldSpawnCharacters))
            _obsoleteData = saved->WorkerSkins;
        DeleteObsoleteKey(_keys->OldSpawnCharacters);
    } else if (const auto saved = Saves::Read<SpawnWorkersSaveData>(_keys->WorkersSpawn)) {
        for (const WorkerSpawnData& worker : saved->List)
            _obsoleteData.push_back(worker.Skin);
        DeleteObsoleteKey(_keys->WorkersSpawn);
    }
    return true;
}

// Both old records go out empty, so that neither comes back with a cloud save to be handed over again.
SaveData WorkerSpawnSystem::GetData() {
    return {_keys->WorkersSpawn, {}};
}

std::vector<std::string> WorkerSpawnSystem::GetRetiredKeys() const {
    return {_keys->OldSpawnCharacters};
}

// Until then the tutorial brings her in.
void WorkerSpawnSystem::InitSceneObjects() {
    if (_flags->Has(GameFlag::TutorialFinished))
        SpawnWorker(CharacterSkin::Character0);
}

PointView* WorkerSpawnSystem::ChooseStartPoint() const {
    // A usable point is preferred, but any spawn point will do when there is none. Null means that
    // neither search found one.
    PointView* unused = _pointsFactory->GetRandomPoint(PointType::WorkerSpawnPoint, PointFilter::Usable);
    return unused ? unused : _pointsFactory->GetRandomPoint(PointType::WorkerSpawnPoint);
}

void WorkerSpawnSystem::DeleteObsoleteKey(std::string_view key) {
    _preferences->DeleteKey(key);
    _preferences->Flush();
}

} // namespace tillside
