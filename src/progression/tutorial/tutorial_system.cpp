#include "progression/tutorial/tutorial_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/bus/app_event_provider.h"
#include "core/loading/level_system.h"
#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/tools/find.h"
#include "engine/base/log.h"
#include "engine/container/container.h"
#include "online/saves/save_system.h"
#include "progression/tutorial/views/focus_helper.h"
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

TutorialSystem::TutorialSystem() = default;

void TutorialSystem::InitGameLogic() {
    const auto createParam = [this](GameParamType type, int value) {
        return &_params->CreateParam(GameParamOwnerType::TutorialSystem, type, value, {.Redraw = true});
    };
    _currentTutorialId = createParam(GameParamType::TutorialId, NoTutorial);
    _currentStepIndex = createParam(GameParamType::TutorialStepId, NoStep);
    _flags->Remove(GameFlag::TutorialRunning, FlagScope::Global);
    _flags->OnFlagRemove.Add(this, &TutorialSystem::OnFlagRemove);
    for (ITutorialActionSet* set : _scope->ResolveAll<ITutorialActionSet>())
        set->AddTo(_actions);
}

void TutorialSystem::InitNewLevelLogic() {
    // After a game reset the main character is at work already, and must not arrive a second time.
    if (_levels->GetTutorialId() != StartTutorialId || !_flags->Has(GameFlag::TutorialFinished))
        ChooseLevelTutorial(_levels->GetTutorialId(), NewLevelTutorialId);
}

void TutorialSystem::InitSceneObjects() {
    _tutorialWindow->OnCompleted.Add(this, &TutorialSystem::OnCompleteTips);
    _isInitialised = true;
    if (!_settings->Tutorial)
        return;
    if (!_flags->Has(GameFlag::TutorialFinished))
        ChooseLevelTutorial(_settings->MapId > 0 ? _settings->MapId : _levels->GetTutorialId(), StartTutorialId);

    if (_currentTutorialId->GetIntValue() > 0 && _currentStepIndex->GetIntValue() > 0)
        StartTutorial(_currentTutorialId->GetIntValue(), _currentStepIndex->GetIntValue());
    else
        CheckQueue();
}

void TutorialSystem::ResetGameLogic() {
    StopListening();
}

void TutorialSystem::ChooseLevelTutorial(int levelTutorialId, int otherwise) {
    const bool isKnown = FindBy(_balance->DefaultBalance().LevelConfigs, &LevelConfig::TutorialId, levelTutorialId);
    _currentTutorialId->SetValue(isKnown ? levelTutorialId : otherwise);
    _currentStepIndex->SetValue(FirstStepId);
}

void TutorialSystem::StartTutorial(int tutorialId, int stepId) {
    if (!_settings->Tutorial)
        return;
    if (!_isInitialised || _flags->Has(GameFlag::TutorialRunning)) {
        AddInQueue(tutorialId, stepId);
        return;
    }
    BaseButton::AnyButtonClickedEvent().Add(this, &TutorialSystem::OnButtonPressed);
    _windows->WindowOpenedEvent.Add(this, &TutorialSystem::OnWindowOpened);
    _windows->WindowClosedEvent.Add(this, &TutorialSystem::OnWindowClosed);
    _saves->SetActive(false);
    _flags->Set(GameFlag::TutorialRunning);
    StartTutorialSteps(tutorialId, stepId);
}

void TutorialSystem::AddInQueue(int tutorialId, int stepId) {
    const bool isRunning = _flags->Has(GameFlag::TutorialRunning) && _currentTutorialId->GetIntValue() == tutorialId;
    if (!isRunning && !FindBy(_queue, &TutorialQueueData::Id, tutorialId))
        _queue.push_back({tutorialId, stepId});
}

void TutorialSystem::CheckQueue() {
    if (_queue.empty())
        return;
    const TutorialQueueData next = _queue.front();
    _queue.pop_front();
    StartTutorial(next.Id, next.Step);
}

void TutorialSystem::OnFlagRemove(GameFlag flag) {
    if (flag == GameFlag::TutorialRunning)
        CheckQueue();
}

void TutorialSystem::StartTutorialSteps(int tutorialId, int firstStepId) {
    _currentTutorialId->SetValue(tutorialId, /*updateEvent=*/false);
    _steps.clear();
    _stepIndex = NoStep;
    _hasPassedOverStep = false;
    for (const TutorialConfig& row : _tables->Tutorial) {
        if (row.Region == tutorialId && row.StepId >= firstStepId && _actions.contains(row.StepAction))
            _steps.emplace_back(row);
    }
    StartNextStep();
}

const TutorialConfig* TutorialSystem::GetConfig() const {
    return _stepIndex == NoStep ? nullptr : &_steps[static_cast<size_t>(_stepIndex)].Row;
}

// Nothing may follow the end of a tutorial here, since by then the next one can be under way.
void TutorialSystem::StartNextStep() {
    do {
        _focusHelper->Hide();
        if (_stepIndex + 1 >= std::ssize(_steps)) {
            FinishTutorial();
            return;
        }
        StartStep(_stepIndex + 1);
    } while (_wait.Condition == TutorialWait::GoToNextStep);
}

void TutorialSystem::StartStep(int stepIndex) {
    const TutorialConfig* previous = GetConfig();
    const TutorialStep step = _steps[static_cast<size_t>(stepIndex)];
    const TutorialConfig& row = step.Row;
    _stepIndex = stepIndex;
    // The one save that is made during a tutorial is that of a level's entry, and it must replay the whole of it.
    _currentStepIndex->SetValue(_hasSceneStarted ? stepIndex : FirstStepId, /*updateEvent=*/false);

    // What the action itself sets off must not end the last step once more.
    _wait = {};
    _wait = RunAction(step);

    if (previous && IsSpeech(*previous) && !IsSpeech(row))
        _tutorialWindow->Close();
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::TutorialStep, row.Region, row.StepId,
                                   row.StepAction);
    LogInfo("start tutorial:{0}. Step:{1}. Action:{2}", row.Region, row.StepId, EnumName(row.StepAction));
}

TutorialWait TutorialSystem::RunAction(const TutorialStep& step) {
    try {
        const TutorialWait wait = _actions.at(step.Row.StepAction)(step);
        if (wait.Condition == TutorialWait::GoToNextStep)
            return wait;
        if (wait.IsOutcome && _hasPassedOverStep) {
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

void TutorialSystem::FinishTutorial() {
    _tutorialWindow->Close();
    _stepIndex = NoStep;
    _wait = {};
    _currentTutorialId->SetValue(NoTutorial);
    _currentStepIndex->SetValue(NoStep);
    _input->UnblockInput();
    _camera->KillFollow();
    _saves->SetActive(true);
    StopListening();
    _flags->Remove(GameFlag::TutorialRunning);
    _saves->Save();
    _saves->SaveToCloud();
}

void TutorialSystem::OnGameEvent(GameEvents gameEvent, const EventArgs&) {
    if (gameEvent == GameEvents::SceneStarted)
        _hasSceneStarted = true;
    if (_wait.Condition == TutorialWait::Action && _wait.Event == gameEvent)
        StartNextStep();
}

void TutorialSystem::OnCompleteTips() {
    if (GetConfig())
        OnStepFinished();
}

void TutorialSystem::OnButtonPressed(BaseButton& button) {
    FinishStepOn(TutorialWait::PressedButton, button);
}

void TutorialSystem::OnWindowOpened(BaseWindow& window) {
    FinishStepOn(TutorialWait::UIOpened, window);
}

void TutorialSystem::OnWindowClosed(BaseWindow& window) {
    FinishStepOn(TutorialWait::UIClosed, window);
}

void TutorialSystem::FinishStepOn(TutorialNextStepCondition condition, const Object& target) {
    if (_wait.Condition == condition && _wait.Target == &target)
        OnStepFinished();
}

void TutorialSystem::OnStepFinished() {
    if (GetConfig()->Save)
        _saves->Save();
    _camera->KillFollow();
    ButtonCollider::SetAllowedView(nullptr);
    BaseButton::SetAllowedButton(nullptr);
    _overScreenWindow->Reset();
    StartNextStep();
}

void TutorialSystem::StopListening() {
    BaseButton::AnyButtonClickedEvent().RemoveAll(this);
    _windows->WindowOpenedEvent.RemoveAll(this);
    _windows->WindowClosedEvent.RemoveAll(this);
}

} // namespace tillside
