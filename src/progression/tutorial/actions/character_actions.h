/*
 * Declares the tutorial actions that deal with characters as one ITutorialActionSet. AddTo takes
 * the table to fill, and each handler takes a TutorialStep and returns the TutorialWait on which
 * that step ends. The handlers are backed by private finders for points and characters and by
 * services injected as members.
 */
#pragma once

#include "engine/container/inject.h"
#include "progression/tutorial/tutorial_step.h"

namespace tillside {

class CharacterLogicSystem;
class CharactersFactory;
class CharacterView;
class GameCamera;
class IBadgeFactory;
class ICharacterCardFactory;
class IInventorySystem;
class InputSystem;
class ISpawnCharacterSystem;
class MapPointsFactory;
class PointView;
class WorkerSpawnSystem;
// Declared without a base, a scoped enum has int underneath, so it can be passed by value here
// before its definition is seen.
enum class PointType;

// The actions that bring characters on and send them about. Rows name a character by the id of its card.
class CharacterActions final : public ITutorialActionSet {
public:
    CharacterActions();

    void AddTo(TutorialActions& actions) override;

private:
    TutorialWait MainCharArrivalWithFocus(const TutorialStep& step);
    TutorialWait SpawnRealtor(const TutorialStep& step);
    TutorialWait SpawnWorker(const TutorialStep& step);
    TutorialWait MoveCharToChar(const TutorialStep& step);
    TutorialWait MoveCharactersToObjectives(const TutorialStep& step);
    TutorialWait FocusOnCharacter(const TutorialStep& step);
    TutorialWait AddCharacterCards(const TutorialStep& step);

    PointView* FindFreePoint(PointType type) const;
    CharacterView* FindCharacter(int cardId) const;
    // Returns a reference, so unlike the two finders above it can't answer with null.
    template <class Behaviour>
    Behaviour& BehaviourOf(const CharacterView* character) const;
    void RedrawEquipment();

    Inject<MapPointsFactory> _points{this};
    Inject<ISpawnCharacterSystem> _spawnSystem{this};
    Inject<WorkerSpawnSystem> _workerSpawnSystem{this};
    Inject<CharacterLogicSystem> _logicSystem{this};
    Inject<CharactersFactory> _characters{this};
    Inject<ICharacterCardFactory> _cards{this};
    // The one service here that may be absent, so test it before use.
    InjectOptional<IInventorySystem> _inventory{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<InputSystem> _input{this};
    Inject<GameCamera> _camera{this};
};

} // namespace tillside
