#pragma once

#include "app/loading/loading_step.h"

#include <future>

// The steps that bring a level in and take it away.
namespace tillside {

// Loads the scene of the reached location and builds its scope.
class LevelLoaderComponent final : public LoadingStep {
public:
    void Start() override { EndAfter(Load()); }
    // Writes out the templates of the reached location's scene and of its interface on a thread of their own, once
    // the chain knows which location that is, so that its loading finds them ready.
    void Prepare();

private:
    Task<> Load();
    void FinishPreparing();

    std::future<void> _preparing;
};

// Leads a loaded level through its phases, and then lets it be saved.
class LevelPhasesStep : public LoadingStep {
protected:
    enum class Visit { Return, First };

    void EnterLevel(Visit visit);

private:
    // True when the stored records are those of another location.
    bool RecordArrival();
};

class InitLevelComponent final : public LevelPhasesStep {
public:
    void Start() override;
};

class InitNextLevelComponent final : public LevelPhasesStep {
public:
    void Start() override;
};

// Lets a payment end, saves the level that is being left, if asked to, and resets it.
class ResetBeforeLoadComponent final : public LoadingStep {
public:
    ResetBeforeLoadComponent& SetSaveBeforeReset(bool isSaveNeeded);
    void Start() override { EndAfter(Reset()); }

private:
    Task<> Reset();
    Task<> WaitForPayment();

    bool _isSaveNeeded = true;
};

class UnloadLevelComponent final : public LoadingStep {
public:
    void Start() override;
};

} // namespace tillside
