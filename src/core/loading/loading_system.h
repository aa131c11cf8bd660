#pragma once

#include "core/loading/loader_state.h"
#include "core/ports/loading_screen.h"
#include "engine/container/inject.h"

namespace tillside {

class BaseComponent;
class ILoadingChains;
class SoundSystem;
struct ProjectSettings;

// Runs a loading chain, one step at a time, behind the loading window.
class LoadingSystem final : public Object {
public:
    LoadingSystem();

    void Init(ILoadingWindow* window) { _loadingWindow = window; }

    // Each drops a chain that is still running. Pause the game first: in play a chain stops after its first step.
    void LoadGame() { StartLoader(LoaderState::GameLoading); }
    void LoadLevel() { StartLoader(LoaderState::LevelLoading); }
    void LoadNextLevel() { StartLoader(LoaderState::NextLevelLoading); }
    void ReloadLevel() { StartLoader(LoaderState::ReloadGame); }
    void LoadEventScene(const EventLoadingParams& params) { StartLoader(LoaderState::Event, &params); }
    void LeaveEvent() { StartLoader(LoaderState::LeaveEvent); }

    bool IsLoading() const { return _isLoading; }
    // Null between two steps.
    const BaseComponent* GetCurrentStep() const { return _currentStep; }
    // Whether the chain has yet to end that step, which may be the current one.
    bool IsAhead(const BaseComponent& step) const;

    // Once a frame, in every game state.
    void Tick(float deltaTime);

private:
    void StartLoader(LoaderState state, const EventLoadingParams* params = nullptr);
    void DropChain();
    void GoToNextStep();
    void OnEndStep();
    void OnLoadFinished();

    float GetProgress() const;
    void ShowProgress();
    bool LogsSteps() const;

    Inject<ILoadingChains> _chains{this};
    Inject<SoundSystem> _soundSystem{this};
    Inject<ProjectSettings> _projectSettings{this};
    Handle<ILoadingWindow> _loadingWindow;

    // Those that have not ended, the current one first.
    std::vector<BaseComponent*> _steps;
    BaseComponent* _currentStep = nullptr;
    LoaderState _currentLoaderState{};
    double _executionTime = 0;
    bool _isLoading = false;
};

} // namespace tillside
