#pragma once

#include "app/loading/loading_step.h"
#include "core/loading/loader_state.h"

// The steps that choose a save and restore it.
namespace tillside {

class CrateMainSaveWrapperComponent final : public LoadingStep {
public:
    void Start() override;
};

class CreateEventSaveWrapperComponent final : public LoadingStep {
public:
    CreateEventSaveWrapperComponent& SetEventParams(const EventLoadingParams& params);
    void Start() override;

private:
    EventLoadingParams _params;
};

class SaveWrapperMainComponent final : public LoadingStep {
public:
    void Start() override;
};

class SaveWrapperEventComponent final : public LoadingStep {
public:
    void Start() override;
};

// Takes the cloud's save whenever there is one, whatever the dates. Without one, a save that this device holds of the
// same account is kept and uploaded; otherwise this is a first launch.
class ServerCheckSavesComponent final : public LoadingStep {
public:
    void Start() override { EndAfter(Check()); }

private:
    Task<> Check();
};

class ServerCheckEventSavesComponent final : public LoadingStep {
public:
    void Start() override { EndAfter(Check()); }

private:
    Task<> Check();
};

// Restores the global flags, params and progresses.
class SnapshotLoaderComponent final : public LoadingStep {
public:
    void Start() override;
};

class SaveDataLoaderComponent final : public LoadingStep {
public:
    void Start() override;
};

} // namespace tillside
