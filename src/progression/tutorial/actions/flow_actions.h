/*
 * Declares the tutorial actions that aren't tied to one screen or room. AddTo registers them,
 * leaving the simple on and off actions to AddSwitches. The handlers that return a TutorialWait
 * decide when their step ends, while the void ones only act and leave the wait to the lambda that
 * calls them.
 */
#pragma once

#include "engine/container/inject.h"
#include "progression/tutorial/tutorial_step.h"

namespace tillside {

class GameCamera;
class DailyRewardsSystem;
class GameFlags;
class IBadgeFactory;
class InputSystem;
class ISpawnCharacterSystem;
class ITutorial;
class TutorialArrow;
class TutorialPointer;
class TutorialWindow;
class WindowsSystem;

// The actions that frame any tutorial: speech, blocking and freeing the player, flags, and the ways to end.
class FlowActions final : public ITutorialActionSet {
public:
    FlowActions();

    void AddTo(TutorialActions& actions) override;

private:
    void AddSwitches(TutorialActions& actions);

    TutorialWait ShowTips(const TutorialStep& step);
    TutorialWait SetGameFlags(const TutorialStep& step);
    TutorialWait ShowGamePlayElements(const TutorialStep& step);
    // Sets no flags, whereas FinishStartTutorial records that the start tutorial is over.
    void ReleasePlayer();
    void FinishStartTutorial();

    Inject<TutorialPointer> _pointer{this};
    Inject<TutorialWindow> _tutorialWindow{this};
    Inject<TutorialArrow> _arrow{this};
    Inject<ITutorial> _tutorial{this};
    Inject<GameFlags> _flags{this};
    Inject<WindowsSystem> _windows{this};
    Inject<InputSystem> _input{this};
    Inject<GameCamera> _camera{this};
    Inject<ISpawnCharacterSystem> _spawnSystem{this};
    Inject<IBadgeFactory> _badges{this};
    // Null where there are no daily rewards; the action then does nothing and the tutorial goes
    // on.
    InjectOptional<DailyRewardsSystem> _dailyRewards{this};
};

} // namespace tillside
