#pragma once

#include "core/bus/event_receiver.h"
#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_flag.h"
#include "economy/ports/tutorial.h"
#include "engine/container/inject.h"
#include "progression/tutorial/tutorial_step.h"

#include <deque>

namespace tillside {

class BaseButton;
class BaseWindow;
class GameBalanceConfigs;
class GameCamera;
class GameFlags;
class GameParam;
class GameParamFactory;
class InputSystem;
class ISaveSystem;
class LevelSystem;
class TutorialOverScreenWindow;
class TutorialWindow;
class WindowsSystem;
struct ProjectSettings;

// Runs a level's tutorials, one at a time and step by step. Which steps there are, and what they do, is left to the
// level's own class. See docs/tutorial.md.
class BaseTutorialSystem : public ITutorial,
                           public IEventReceiver,
                           public IInitGameLogic,
                           public IInitNewLevelLogic,
                           public IInitSceneObjects,
                           public IResetGameLogic {
public:
    void StartTutorial(int tutorialId, int stepId) override;
    void AddInQueue(int tutorialId, int stepId) override;

    // The running step's row, null while no tutorial runs, and what will end it.
    const TutorialConfig* GetConfig() const;
    const TutorialWait& GetWait() const { return _wait; }

    AppEventType GetReceiverType() const override { return AppEventType::Tutorial; }
    void OnGameEvent(GameEvents gameEvent, const EventArgs& args) override;

    void InitGameLogic() override;
    void InitNewLevelLogic() override;
    void InitSceneObjects() override;
    void ResetGameLogic() override;

protected:
    BaseTutorialSystem();

    virtual std::vector<TutorialStep> BuildSteps(int tutorialId, int firstStepId) const = 0;
    // May throw MissingTutorialTarget.
    virtual TutorialWait Perform(const TutorialStep& step) = 0;
    // Before every step, and after the last.
    virtual void BetweenSteps() {}

private:
    struct TutorialQueueData {
        int Id = 0;
        int Step = 0;
    };

    // Which tutorial is next.
    void ChooseLevelTutorial(int levelTutorialId, int otherwise);
    void CheckQueue();
    void OnFlagRemove(GameFlag flag);

    // Running it.
    void StartTutorialSteps(int tutorialId, int firstStepId);
    void StartNextStep();
    void StartStep(int stepIndex);
    TutorialWait RunAction(const TutorialStep& step);
    void FinishTutorial();

    // What the player does.
    void OnCompleteTips();
    void OnButtonPressed(BaseButton& button);
    void OnWindowOpened(BaseWindow& window);
    void OnWindowClosed(BaseWindow& window);
    void FinishStepOn(TutorialNextStepCondition condition, const Object& target);
    void OnStepFinished();
    void StopListening();

    Inject<ProjectSettings> _settings{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<LevelSystem> _levels{this};
    Inject<ISaveSystem> _saves{this};
    Inject<GameFlags> _flags{this};
    Inject<GameParamFactory> _params{this};
    Inject<WindowsSystem> _windows{this};
    Inject<InputSystem> _input{this};
    Inject<GameCamera> _camera{this};
    Inject<TutorialWindow> _tutorialWindow{this};
    Inject<TutorialOverScreenWindow> _overScreenWindow{this};

    // These two are saved, and name the tutorial with which the level starts.
    GameParam* _currentTutorialId = nullptr;
    GameParam* _currentStepIndex = nullptr;

    std::deque<TutorialQueueData> _queue;
    std::vector<TutorialStep> _steps;
    int _stepIndex = -1;
    TutorialWait _wait;
    // Since the last step that waited for anything.
    bool _hasPassedOverStep = false;
    bool _isInitialised = false;
    bool _hasSceneStarted = false;
};

} // namespace tillside
