#pragma once

#include "app/loading/loading_step.h"

// The steps that talk to the portal and the server. With the setting `Server` off, each ends at once.
namespace tillside {

// Logs in to the portal.
class ProfileInitComponent final : public LoadingStep {
public:
    void Start() override;

private:
    void OnProfileReady();
};

// Logs in to the game server, and then waits for its time.
class ServerAuthComponent final : public LoadingStep {
public:
    void Start() override;

private:
    void OnAuthSuccess();
    void OnServerTime();
    void StopListening();
};

// Stops the chain behind the update window when the server no longer takes this version.
class CheckVersionComponent final : public LoadingStep {
public:
    void Start() override;

private:
    Task<> Check();
};

// Holds a chain for as long as versions are checked.
class UpdateVersionComponent final : public LoadingStep {
public:
    void Start() override;
};

class InitTemporaryOffersComponent final : public LoadingStep {
public:
    void Start() override;
};

class RecalculateTemporaryOffersComponent final : public LoadingStep {
public:
    void Start() override;
};

} // namespace tillside
