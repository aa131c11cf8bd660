/*
 * Carries out the tutorial steps that bring characters in, send them about, point the camera at
 * them and hand out their cards. AddTo enters one handler per action into the tutorial's table. A
 * handler starts its work and returns without waiting for it: the result either lets the tutorial
 * go on at once or names the event that ends the step. Characters are addressed in steps by card
 * id, which is turned into a skin and then into the character on the map.
 */
#include "progression/tutorial/actions/character_actions.h"

#include "core/bus/app_event_provider.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/inventory/inventory_system.h"
#include "engine/scene/node.h"
#include "ui/buttons/base_button.h"
#include "ui/ports/badge_factory.h"
#include "world/characters/behaviours/base_worker_behaviour.h"
#include "world/characters/behaviours/realtor_behaviour.h"
#include "world/characters/logic/character_logic_system.h"
#include "world/characters/spawning/character_spawning.h"
#include "world/characters/spawning/characters_factory.h"
#include "world/characters/spawning/worker_spawn_system.h"
#include "world/characters/views/character_view.h"
#include "world/map/camera/game_camera.h"
#include "world/map/input/input_system.h"
#include "world/map/points/map_points_factory.h"

namespace tillside {

namespace {

constexpr CharacterSkin MainCharacterSkin = CharacterSkin::Character0;
constexpr CharacterSkin GuideSkin = CharacterSkin::Character1;
constexpr int GuideCardId = 1;

constexpr float TalkingDistance = 1;
constexpr float CloseUpSize = 8;
constexpr float CloseUpSeconds = 1;

} // namespace

CharacterActions::CharacterActions() = default;

void CharacterActions::AddTo(TutorialActions& actions) {
    using Action = TutorialStepAction;
    // The handlers are bound to a bare pointer to this object, so it has to live as long as the
    // table may call them.
    actions[Action::MainCharArrivalWithFocus] = std::bind_front(&CharacterActions::MainCharArrivalWithFocus, this);
    actions[Action::SpawnRealtor] = std::bind_front(&CharacterActions::SpawnRealtor, this);
    actions[Action::SpawnWorker] = std::bind_front(&CharacterActions::SpawnWorker, this);
    actions[Action::MoveCharToChar] = std::bind_front(&CharacterActions::MoveCharToChar, this);
    actions[Action::MoveCharactersToObjectives] = std::bind_front(&CharacterActions::MoveCharactersToObjectives, this);
    actions[Action::FocusOnCharacter] = std::bind_front(&CharacterActions::FocusOnCharacter, this);
    actions[Action::AddCharacterCards] = std::bind_front(&CharacterActions::AddCharacterCards, this);
}

TutorialWait CharacterActions::MainCharArrivalWithFocus(const TutorialStep&) {
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::LevelStart, 1, 0);
    _input->BlockAll();
    BaseButton::UnlockAll();
    // All three points are looked up before anyone is spawned, so a missing one ends the step
    // without leaving half of the scene on the map.
    PointView* start = FindFreePoint(PointType::StartTutorialMainCharSpawnPoint);
    PointView* store = FindFreePoint(PointType::RealtorCharStorePoint);
    PointView* arrival = FindFreePoint(PointType::StartTutorialMainCharArrivalPoint);
    if (!start || !store || !arrival)
        throw MissingTutorialTarget{"The tutorial found no points for the main character's arrival"};

    CharacterView* hero = _spawnSystem->SpawnCharacter(MainCharacterSkin, CharacterBehaviourType::DefaultWorker, start);
    // The hero is spawned as a worker but steered as a TutorialBehaviour, so the worker's
    // behaviour has to be one for the cast to succeed.
    auto& behaviour = BehaviourOf<TutorialBehaviour>(hero);
    // Comes after the spawn, since the equipment is drawn on the character in the scene.
    RedrawEquipment();
    Node& camera = _camera->GetNode();
    // The camera jumps to the hero's start and keeps its own Z, so that following begins from
    // there and not from wherever it was.
    camera.SetPosition({start->GetNode().GetPosition().XY(), camera.GetPosition().Z});
    _camera->FollowObject(hero->GetNode());
    behaviour.MoveToPoint(arrival);

    _spawnSystem->SpawnCharacter(GuideSkin, CharacterBehaviourType::Realtor, store);
    // A missing card is passed over here, unlike a missing point: the arrival can play without it.
    if (CharacterCard* card = _cards->GetById(GuideCardId))
        card->AddCards(1);
    return TutorialWait::For(GameEvents::CharacterArrivedToPoint);
}

TutorialWait CharacterActions::SpawnRealtor(const TutorialStep&) {
    PointView* store = FindFreePoint(PointType::RealtorCharStorePoint);
    if (!store)
        throw MissingTutorialTarget{"Realtor character spawn point"};
    _spawnSystem->SpawnCharacter(GuideSkin, CharacterBehaviourType::Realtor, store);
    return TutorialWait::Next();
}

TutorialWait CharacterActions::SpawnWorker(const TutorialStep& step) {
    // The step names a card, and the worker is spawned by that card's skin. Without the card there
    // is no skin to spawn, so it is required.
    const CharacterSkin skin = RequireTarget(_cards->GetById(step.GetParam1()), "character card").GetConfig().Skin;
    _workerSpawnSystem->SpawnWorker(skin);
    if (skin == MainCharacterSkin)
        RedrawEquipment();
    return TutorialWait::Next();
}

TutorialWait CharacterActions::MoveCharToChar(const TutorialStep& step) {
    // Null covers two cases: no card with that id, or a card whose character isn't on the map.
    const CharacterView* walker = FindCharacter(step.GetParam1());
    const CharacterView* goal = FindCharacter(step.GetParam2());
    if (!walker || !goal)
        throw MissingTutorialTarget{"TutorialStepAction.MoveCharToChar || some of characters is null"};
    // The walker stops at TalkingDistance from the other character instead of on top of it, and
    // the arrival event ends the step.
    BehaviourOf<TutorialBehaviour>(walker).MoveToTransform(goal->GetNode(), TalkingDistance);
    return TutorialWait::For(GameEvents::CharacterArrivedToTransform);
}

// Both walks run side by side and the tutorial doesn't wait for them. What follows is tied to each
// arrival instead: the worker starts its ordinary behaviour, and the guide is despawned.
TutorialWait CharacterActions::MoveCharactersToObjectives(const TutorialStep&) {
    auto& worker = BehaviourOf<BaseWorkerBehaviour>(_characters->GetBySkin(MainCharacterSkin));
    worker.MoveToPoint(&RequireTarget(FindFreePoint(PointType::WorkerSpawnPoint), "free WorkerSpawnPoint"),
                       {&worker, &BaseWorkerBehaviour::StartBehaviour});

    auto& guide = BehaviourOf<RealtorBehaviour>(_characters->GetBySkin(GuideSkin));
    guide.MoveToPoint(&RequireTarget(FindFreePoint(PointType::RealtorCharExitPoint), "free RealtorCharExitPoint"),
                      {&guide, &RealtorBehaviour::DespawnCharacter});
    return TutorialWait::Next();
}

TutorialWait CharacterActions::FocusOnCharacter(const TutorialStep& step) {
    const CharacterView& character = RequireTarget(FindCharacter(step.GetParam1()), "character to look at");
    // The step ends on CameraFocused, so the camera has to be told to announce the end of this
    // focus.
    _camera->FocusWithScale(character.GetNode().GetPosition(), CloseUpSize, FocusEnd::Announce, CloseUpSeconds);
    return TutorialWait::For(GameEvents::CameraFocused);
}

TutorialWait CharacterActions::AddCharacterCards(const TutorialStep& step) {
    if (CharacterCard* card = _cards->GetById(step.GetParam1()))
        card->AddCards(step.GetParam2());
    // The badges are refreshed even when the card wasn't found, and the tutorial goes on either
    // way.
    _badges->UpdateBadges(BadgeNotificationType::PhoneNotifications);
    return TutorialWait::Next();
}

PointView* CharacterActions::FindFreePoint(PointType type) const {
    // A point that is taken counts as missing, so callers get null even if points of this type
    // exist.
    return _points->GetPoint(type, PointFilter::Free);
}

CharacterView* CharacterActions::FindCharacter(int cardId) const {
    const CharacterCard* card = _cards->GetById(cardId);
    return card ? _characters->GetBySkin(card->GetConfig().Skin) : nullptr;
}

// The body stands in this source file, so a use from another one would have nothing to
// instantiate.
template <class Behaviour>
Behaviour& CharacterActions::BehaviourOf(const CharacterView* character) const {
    // A null character, a character without a behaviour and a behaviour of another type all give
    // null here, and RequireTarget treats them alike.
    auto* behaviour = character ? dynamic_cast<Behaviour*>(_logicSystem->GetBehavior(*character)) : nullptr;
    return RequireTarget(behaviour, "character to send about");
}

void CharacterActions::RedrawEquipment() {
    // Without an inventory the step simply goes on and the equipment isn't redrawn.
    if (_inventory)
        _inventory->UpdateOnSceneCharEquip();
}

} // namespace tillside
