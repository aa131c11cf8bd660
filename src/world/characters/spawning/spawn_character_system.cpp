/*
 * Creates a character by taking a view from the factory and registering it with the logic system,
 * and keeps customers coming. Customers arrive in a chain: a spawn ends in ScheduleNextCustomer,
 * which books the next one after a delay or, when there is no room, ends the chain. One flag marks
 * a running chain and keeps a second from starting beside it. InitGameLogic has to run before any
 * check for room, because it sets the pointer to the customer limit.
 */
#include "world/characters/spawning/spawn_character_system.h"

#include "core/balance/level_tables.h"
#include "core/resources/game_resources.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/invoke_system.h"
#include "core/tools/random.h"
#include "world/characters/logic/character_logic_system.h"
#include "world/characters/spawning/characters_factory.h"
#include "world/items/characters_management_system.h"
#include "world/map/points/map_points_factory.h"
#include "world/map/queues/queue_system.h"

#include <array>
#include <utility>

namespace tillside {
namespace {

constexpr std::array CitizenSkin{CharacterSkin::Citizen1, CharacterSkin::Citizen2, CharacterSkin::Citizen3,
                                 CharacterSkin::Citizen4};

} // namespace

SpawnCharacterSystem::SpawnCharacterSystem(CharacterLooks looks) : _looks(std::move(looks)) {}

void SpawnCharacterSystem::CheckCustomerSpawn() {
    if (_isCustomerSpawnInProgress || !HasRoom())
        return;
    _isCustomerSpawnInProgress = true;
    SpawnCustomer();
}

CharacterView* SpawnCharacterSystem::SpawnCharacter(CharacterSkin skin, CharacterBehaviourType type, PointView* point) {
    // A null point becomes an empty route, not a route with a null in it, since Spawn reads the
    // first point of any route that isn't empty.
    return &Spawn(skin, type, point ? std::vector{point} : std::vector<PointView*>());
}

CharacterView* SpawnCharacterSystem::SpawnCitizen(const std::vector<PointView*>& points) {
    return points.empty() ? nullptr : &Spawn(ChooseCitizenSkin(), CharacterBehaviourType::EnvironmentCharacter, points);
}

void SpawnCharacterSystem::DeSpawnCharacter(CharacterView& view) {
    _characters->RemoveCharacter(view);
    _characterLogic->RemoveCharacter(view);
}

void SpawnCharacterSystem::InitGameLogic() {
    _maxCustomers =
        &_params->CreateParam(GameParamOwnerType::SpawnSystem, GameParamType::Counter, _tables->StartVisitorsCount);
}

void SpawnCharacterSystem::InitSceneObjects() {
    if (_flags->Has(GameFlag::TutorialFinished))
        InitiateCustomersSpawn();
}

CharacterSkin SpawnCharacterSystem::ChooseCitizenSkin() const {
    return Random::RandomValue(CitizenSkin);
}

// The first rule that applies wins. With both WorkersEvent and Everyone set, a default worker gets
// the event look, a customer the common one, and an environment character goes on to the random
// draw. An empty outfit leaves the choice to the view.
Outfit SpawnCharacterSystem::ChooseOutfit(CharacterSkin skin, CharacterBehaviourType type) const {
    if (type == CharacterBehaviourType::DefaultWorker && !_looks.WorkersEvent.empty())
        return {.SkinName = _looks.WorkersEvent, .IsEvent = true};
    if (type != CharacterBehaviourType::EnvironmentCharacter && !_looks.Everyone.empty())
        return {.SkinName = _looks.Everyone};
    const CharacterViewSetup* setup = _resources->GetCharacterViewSetup(skin);
    if (!_looks.VariedTownsfolk || !setup || std::ranges::count(CitizenSkin, skin) == 0)
        return {};
    std::vector<const CharacterSkinConfig*> everyday;
    for (const CharacterSkinConfig& look : setup->CharacterSkins) {
        // Costumes stay out of the draw. If a skin has nothing but costumes, the list is empty and
        // the default outfit is used.
        if (!look.Costume)
            everyday.push_back(&look);
    }
    return everyday.empty() ? Outfit{} : Outfit{.SkinName = Random::RandomValue(everyday)->Skin};
}

CharacterView& SpawnCharacterSystem::Spawn(CharacterSkin skin, CharacterBehaviourType type,
                                           const std::vector<PointView*>& route) {
    CharacterView& view = _characters->SpawnCharacter(skin, ChooseOutfit(skin, type));
    // The view stands on the first point of its route before the logic system receives it. Without
    // a route its position is left as it is.
    if (!route.empty())
        view.SetPosition(route.front()->GetPosition());
    _characterLogic->AddCharacter(view, type, route);
    return view;
}

int SpawnCharacterSystem::CountMissingCustomers() const {
    return _maxCustomers->GetIntValue() - _charactersManagement->GetCustomersCount();
}

bool SpawnCharacterSystem::HasRoom() const {
    return _queueSystem->IsExistAnyFreeQueue() && CountMissingCustomers() > 0;
}

// A level opens with half of its visitors already at their desks.
void SpawnCharacterSystem::InitiateCustomersSpawn() {
    if (_isCustomerSpawnInProgress || !HasRoom())
        return;
    _isCustomerSpawnInProgress = true;
    // The number is fixed before the first spawn, so the newcomers don't shorten the loop. With 7
    // missing, 7 / 2 gives 3 at once; with 1 missing, the division gives 0 and the maximum lifts
    // it to 1.
    for (int burst = std::max(CountMissingCustomers() / 2, 1); burst > 0; --burst) {
        PointView* desk = _pointsFactory->GetRandomPoint(PointType::QueueCyclePoint, PointFilter::Free);
        SpawnCharacter(ChooseCitizenSkin(), CharacterBehaviourType::DefaultCustomer, desk);
    }
    ScheduleNextCustomer();
}

void SpawnCharacterSystem::SpawnCustomer() {
    SpawnCharacter(ChooseCitizenSkin(), CharacterBehaviourType::DefaultCustomer, nullptr);
    ScheduleNextCustomer();
}

void SpawnCharacterSystem::ScheduleNextCustomer() {
    // With no room left the flag drops to false, which lets a later CheckCustomerSpawn start the
    // chain again.
    _isCustomerSpawnInProgress = HasRoom();
    if (_isCustomerSpawnInProgress)
        InvokeSystem::StartInvoke({this, &SpawnCharacterSystem::SpawnCustomer}, Seconds(_tables->SpawnVisitorsDelay));
}

} // namespace tillside
