/*
 * Plays tutorials one after another as lists of steps. StartTutorial takes the flag
 * TutorialRunning as its lock, or queues the request while another tutorial holds it, and
 * BuildSteps supplies the list. StartNextStep then runs steps until one returns a wait other than
 * GoToNextStep. Finished tips, or a click, a window or a game event that fits the wait, bring
 * control back to StartNextStep. Past the last step FinishTutorial gives up the flag, whose
 * removal pulls the next request from the queue.
 */
#include "progression/tutorial/base_tutorial_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/app_event_provider.h"
#include "core/loading/level_system.h"
#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/tools/find.h"
#include "engine/base/log.h"
#include "online/saves/save_system.h"
#include "progression/tutorial/views/tutorial_over_screen_window.h"
#include "progression/tutorial/views/tutorial_window.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"
#include "world/map/camera/game_camera.h"
#include "world/map/input/button_collider.h"
#include "world/map/input/input_system.h"

namespace tillside {

namespace {

constexpr int NoTutorial = -1;
constexpr int NoStep = -1;
constexpr int FirstStepId = 1;
constexpr int StartTutorialId = 100;
// For a level without a row.
constexpr int NewLevelTutorialId = 1;

bool IsSpeech(const TutorialConfig& row) {
    return row.StepAction == TutorialStepAction::ShowTips || row.StepAction == TutorialStepAction::ShowVideo;
}

} // namespace

BaseTutorialSystem::BaseTutorialSystem() = default;

void BaseTutorialSystem::InitGameLogic() {
    const auto createParam = [this](GameParamType type, int value) {
        return &_params->CreateParam(GameParamOwnerType::TutorialSystem, type, value, {.Redraw = true});
    };
    _currentTutorialId = createParam(GameParamType::TutorialId, NoTutorial);
    _currentStepIndex = createParam(GameParamType::TutorialStepId, NoStep);
    _flags->Remove(GameFlag::TutorialRunning, FlagScope::Global);
    _flags->OnFlagRemove.Add(this, &BaseTutorialSystem::OnFlagRemove);
}

void BaseTutorialSystem::InitNewLevelLogic() {
    // After a game reset the main character is at work already, and must not arrive a second time.
    if (_levels->GetTutorialId() != StartTutorialId || !_flags->Has(GameFlag::TutorialFinished))
        ChooseLevelTutorial(_levels->GetTutorialId(), NewLevelTutorialId);
}

void BaseTutorialSystem::InitSceneObjects() {
    _tutorialWindow->OnCompleted.Add(this, &BaseTutorialSystem::OnCompleteTips);
    _isInitialised = true;
    if (!_settings->Tutorial)
        return;
    if (!_flags->Has(GameFlag::TutorialFinished))
        ChooseLevelTutorial(_settings->MapId > 0 ? _settings->MapId : _levels->GetTutorialId(), StartTutorialId);

    // Requests that came before the scene was ready are in the queue. A resumed tutorial goes
    // ahead of them, and they are served once its flag is removed.
    if (_currentTutorialId->GetIntValue() > 0 && _currentStepIndex->GetIntValue() > 0)
        StartTutorial(_currentTutorialId->GetIntValue(), _currentStepIndex->GetIntValue());
    else
        CheckQueue();
}

void BaseTutorialSystem::ResetGameLogic() {
    StopListening();
}

void BaseTutorialSystem::ChooseLevelTutorial(int levelTutorialId, int otherwise) {
    const bool isKnown = FindBy(_balance->MainGame().LevelConfigs, &LevelConfig::TutorialId, levelTutorialId);
    _currentTutorialId->SetValue(isKnown ? levelTutorialId : otherwise);
    _currentStepIndex->SetValue(FirstStepId);
}

void BaseTutorialSystem::StartTutorial(int tutorialId, int stepId) {
    if (!_settings->Tutorial)
        return;
    if (!_isInitialised || _flags->Has(GameFlag::TutorialRunning)) {
        AddInQueue(tutorialId, stepId);
        return;
    }
    BaseButton::AnyButtonClickedEvent().Add(this, &BaseTutorialSystem::OnButtonPressed);
    _windows->WindowOpenedEvent.Add(this, &BaseTutorialSystem::OnWindowOpened);
    _windows->WindowClosedEvent.Add(this, &BaseTutorialSystem::OnWindowClosed);
    _saves->SetActive(false);
    // Set before the first step runs, so that a tutorial asked for by one of the actions is queued
    // and does not replace _steps in mid-step.
    _flags->Set(GameFlag::TutorialRunning);
    StartTutorialSteps(tutorialId, stepId);
}

void BaseTutorialSystem::AddInQueue(int tutorialId, int stepId) {
    // The id alone decides: with {110, 0} waiting, a call with 110 and step 3 changes nothing, and
    // the entry keeps step 0.
    const bool isRunning = _flags->Has(GameFlag::TutorialRunning) && _currentTutorialId->GetIntValue() == tutorialId;
    if (!isRunning && !FindBy(_queue, &TutorialQueueData::Id, tutorialId))
        _queue.push_back({tutorialId, stepId});
}

void BaseTutorialSystem::CheckQueue() {
    if (_queue.empty())
        return;
    // Taken out before it starts: a tutorial without steps ends inside StartTutorial, and the
    // removal of its flag comes back here, where the same entry would be found again. If another
    // tutorial has taken the flag meanwhile, StartTutorial puts this one at the end of the queue.
    const TutorialQueueData next = _queue.front();
    _queue.pop_front();
    StartTutorial(next.Id, next.Step);
}

void BaseTutorialSystem::OnFlagRemove(GameFlag flag) {
    if (flag == GameFlag::TutorialRunning)
        CheckQueue();
}

void BaseTutorialSystem::StartTutorialSteps(int tutorialId, int firstStepId) {
    _currentTutorialId->SetValue(tutorialId, /*updateEvent=*/false);
    _steps = BuildSteps(tutorialId, firstStepId);
    _stepIndex = NoStep;
    _hasPassedOverStep = false;
    StartNextStep();
}

const TutorialConfig* BaseTutorialSystem::GetConfig() const {
    // Points at the row to which the step refers and not into _steps, so the pointer stays good
    // when the list is rebuilt.
    return _stepIndex == NoStep ? nullptr : &_steps[static_cast<size_t>(_stepIndex)].Row;
}

// Nothing may follow the end of a tutorial here, since by then the next one can be under way.
void BaseTutorialSystem::StartNextStep() {
    // Steps that need no waiting are run by this loop and not by recursion. With no steps at all,
    // -1 + 1 >= 0 holds and the tutorial ends at once.
    do {
        BetweenSteps();
        if (_stepIndex + 1 >= std::ssize(_steps)) {
            FinishTutorial();
            return;
        }
        StartStep(_stepIndex + 1);
    } while (_wait.Condition == TutorialWait::GoToNextStep);
}

void BaseTutorialSystem::StartStep(int stepIndex) {
    const TutorialConfig* previous = GetConfig();
    const TutorialStep step = _steps[static_cast<size_t>(stepIndex)];
    const TutorialConfig& row = step.Row;
    _stepIndex = stepIndex;
    // The one save that is made during a tutorial is that of a level's entry, and it must replay the whole of it.
    _currentStepIndex->SetValue(_hasSceneStarted ? stepIndex : FirstStepId, /*updateEvent=*/false);

    // What the action itself sets off must not end the last step once more.
    _wait = {};
    _wait = RunAction(step);

    // Consecutive tips and videos share the open window. It closes when another kind of step
    // follows them, and then after that step's action has run.
    if (previous && IsSpeech(*previous) && !IsSpeech(row))
        _tutorialWindow->Close();
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::TutorialStep, row.Region, row.StepId,
                                   row.StepAction);
    LogInfo("start tutorial:{0}. Step:{1}. Action:{2}", row.Region, row.StepId, EnumName(row.StepAction));
}

// A missing target passes the step over and leaves a mark, since a later wait for the outcome of
// that press would be in vain. Say step 3 lacks its button, step 4 goes on at once, step 5 awaits
// an outcome and step 6 an ordinary press: 3 sets the mark, 4 keeps it, 5 is passed over because
// of it, and 6 clears it and waits.
TutorialWait BaseTutorialSystem::RunAction(const TutorialStep& step) {
    try {
        const TutorialWait wait = Perform(step);
        if (wait.Condition == TutorialWait::GoToNextStep)
            return wait;
        if (wait.IsOutcome && _hasPassedOverStep) {
            // OnStepFinished, which otherwise lifts this limit, does not run for a step that is
            // passed over.
            BaseButton::SetAllowedButton(nullptr);
            return TutorialWait::Next();
        }
        _hasPassedOverStep = false;
        return wait;
    } catch (const MissingTutorialTarget& missing) {
        LogError("{}", missing.Text);
        _hasPassedOverStep = true;
        return TutorialWait::Next();
    }
}

void BaseTutorialSystem::FinishTutorial() {
    _tutorialWindow->Close();
    _stepIndex = NoStep;
    _wait = {};
    _currentTutorialId->SetValue(NoTutorial);
    _currentStepIndex->SetValue(NoStep);
    _input->UnblockInput();
    _camera->KillFollow();
    _saves->SetActive(true);
    StopListening();
    // Has to follow the clean-up above: the removal calls CheckQueue, which may start the next
    // tutorial within this call. Resetting _stepIndex or calling StopListening after it would hit
    // that next tutorial.
    _flags->Remove(GameFlag::TutorialRunning);
    _saves->Save();
    _saves->SaveToCloud();
}

void BaseTutorialSystem::OnGameEvent(GameEvents gameEvent, const EventArgs&) {
    // Noted before the wait is checked, so that a step begun by SceneStarted itself already
    // records its own index.
    if (gameEvent == GameEvents::SceneStarted)
        _hasSceneStarted = true;
    // Goes on directly, without the saving and the lifting of limits in OnStepFinished.
    if (_wait.Condition == TutorialWait::Action && _wait.Event == gameEvent)
        StartNextStep();
}

void BaseTutorialSystem::OnCompleteTips() {
    // The subscription to the tips outlives the tutorial, and OnStepFinished needs a row to read.
    if (GetConfig())
        OnStepFinished();
}

void BaseTutorialSystem::OnButtonPressed(BaseButton& button) {
    FinishStepOn(TutorialWait::PressedButton, button);
}

void BaseTutorialSystem::OnWindowOpened(BaseWindow& window) {
    FinishStepOn(TutorialWait::UIOpened, window);
}

void BaseTutorialSystem::OnWindowClosed(BaseWindow& window) {
    FinishStepOn(TutorialWait::UIClosed, window);
}

void BaseTutorialSystem::FinishStepOn(TutorialNextStepCondition condition, const Object& target) {
    if (_wait.Condition == condition && _wait.Target == &target)
        OnStepFinished();
}

void BaseTutorialSystem::OnStepFinished() {
    if (GetConfig()->Save)
        _saves->Save();
    _camera->KillFollow();
    // The limits are lifted before the next step starts, since its action may set its own.
    ButtonCollider::SetAllowedView(nullptr);
    BaseButton::SetAllowedButton(nullptr);
    _overScreenWindow->Reset();
    StartNextStep();
}

void BaseTutorialSystem::StopListening() {
    BaseButton::AnyButtonClickedEvent().RemoveAll(this);
    _windows->WindowOpenedEvent.RemoveAll(this);
    _windows->WindowClosedEvent.RemoveAll(this);
}

} // namespace tillside
