#pragma once

#include "engine/container/inject.h"
#include "progression/tutorial/tutorial_step.h"

namespace tillside {

class GameFlags;
class IInAppSystem;
class InputSystem;
class TutorialArrow;
class TutorialPointer;
class WindowsSystem;

// The actions that only an event's tutorial has: pointing at a card of its task list, offering its starter pack, and
// waiting on its standings. A flag that a row sets is the level's, kept in the event's own save. The main game's task
// list is not there, so the actions that lead through it are passed over.
class EventTutorialActions final : public ITutorialActionSet {
public:
    EventTutorialActions();

    void AddTo(TutorialActions& actions) override;

private:
    TutorialWait SetGameFlags(const TutorialStep& step);
    TutorialWait PointAtTaskCard(const TutorialStep& step);
    TutorialWait OpenStarterPack(const TutorialStep& step);

    Inject<TutorialPointer> _pointer{this};
    Inject<TutorialArrow> _arrow{this};
    Inject<GameFlags> _flags{this};
    Inject<WindowsSystem> _windows{this};
    Inject<InputSystem> _input{this};
    Inject<IInAppSystem> _inApps{this};
};

} // namespace tillside
