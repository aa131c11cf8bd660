/*
 * Drives a chain of steps from StartLoader to OnLoadFinished. GoToNextStep subscribes to the front
 * step and runs it; the step's OnEnd leads to OnEndStep, which removes the step and schedules
 * GoToNextStep again two frames later. The subscription lasts only while a step is current,
 * because chains share their step instances.
 */
#include "core/loading/loading_system.h"

#include "core/bus/app_event_provider.h"
#include "core/lifecycle/exception_reports.h"
#include "core/loading/base_component.h"
#include "core/media/sound_system.h"
#include "core/ports/chain_steps.h"
#include "core/settings/project_settings.h"
#include "core/state/invoke_system.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr Frames BetweenSteps(2);

} // namespace

LoadingSystem::LoadingSystem() = default;

void LoadingSystem::Tick(float deltaTime) {
    if (_isLoading)
        _executionTime += deltaTime;
}

void LoadingSystem::StartLoader(LoaderState state, const EventLoadingParams* params) {
    if (_isLoading)
        DropChain();
    _isLoading = true;
    _soundSystem->StopMusic();
    if (_loadingWindow)
        _loadingWindow->StartLoading(state, params);

    _currentLoaderState = state;
    _steps = _chains->BuildChain(state, params);
    _executionTime = 0;
    // An empty chain is reported and never finishes: _isLoading stays true and the window is not
    // told to end.
    if (_steps.empty())
        ExceptionReports::SendExceptionToServer(ExceptionType::GameComponentException,
                                                fmt::format("The loading chain {} has no steps", EnumName(state)));
    else
        GoToNextStep();
}

void LoadingSystem::DropChain() {
    // The old chain may be counting frames, to its next step or to the end of its present one.
    InvokeSystem::StartExternalInvoke({}, Frames(0));
    // Removing the listener stops a direct OnEnd, and Abandon stops work still awaited. Both
    // matter because the new chain may hold this same step.
    if (BaseComponent* step = std::exchange(_currentStep, nullptr)) {
        LogInfo("PreviousSteps was not finished [{}]", step->GetName());
        step->OnEnd.Remove(this, &LoadingSystem::OnEndStep);
        step->Abandon();
    }
}

void LoadingSystem::GoToNextStep() {
    _currentStep = _steps.front();
    // Must precede Run: a step may end inside Start, which calls OnEndStep before Run returns.
    _currentStep->OnEnd.Add(this, &LoadingSystem::OnEndStep);
    if (LogsSteps())
        LogInfo("Loading step start: {} || Progress:[{}%]", _currentStep->GetName(), RoundToInt(GetProgress() * 100));
    ShowProgress();
    _currentStep->Run();
}

void LoadingSystem::OnEndStep() {
    // Comes before the erase, since it reads _currentStep and divides by the size of _steps.
    ShowProgress();
    _currentStep->OnEnd.Remove(this, &LoadingSystem::OnEndStep);
    _steps.erase(_steps.begin());

    // _currentStep stays null until the next GoToNextStep, so a chain dropped in between has only
    // its frame wait to cancel.
    const std::string name = std::exchange(_currentStep, nullptr)->GetName();
    if (LogsSteps())
        LogInfo("Loading step end: {}", name);
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::LoadingStepExecution, name, _executionTime);
    // Reset here and not at the next start, so a step's time includes the wait before it.
    _executionTime = 0;

    if (_steps.empty())
        OnLoadFinished();
    else
        InvokeSystem::StartExternalInvoke({this, &LoadingSystem::GoToNextStep}, BetweenSteps);
}

void LoadingSystem::OnLoadFinished() {
    _isLoading = false;
    if (_loadingWindow)
        _loadingWindow->EndLoading();
    if (_currentLoaderState != LoaderState::ReloadGame)
        _soundSystem->PlayMusic(GameSoundType::Music);
}

bool LoadingSystem::IsAhead(const BaseComponent& step) const {
    return std::ranges::find(_steps, &step) != _steps.end();
}

float LoadingSystem::GetProgress() const {
    // One over the steps that remain, counting the current one: a chain of four gives 0.25, 0.33,
    // 0.5 and 1.
    return 1 / static_cast<float>(_steps.size());
}

void LoadingSystem::ShowProgress() {
    if (_loadingWindow)
        _loadingWindow->UpdateProgress(GetProgress(), _currentStep->ProgressValue);
}

bool LoadingSystem::LogsSteps() const {
    return _projectSettings->BuildType == BuildType::Development;
}

} // namespace tillside
