#pragma once

#include "app/loading/loading_step.h"

// The steps that prepare the game and hand it to the player.
namespace tillside {

class BaseWindow;

// Lays the server's tables over the shipped ones.
class BalanceInitializer final : public LoadingStep {
public:
    void Start() override { EndAfter(Load()); }

private:
    Task<> Load();
};

// For a chain whose tables are in place already.
class BalanceLoaderComponent final : public LoadingStep {
public:
    void Start() override { End(); }
};

class AnalyticsComponent final : public LoadingStep {
public:
    void Start() override;
};

class InitGameSystemsComponent final : public LoadingStep {
public:
    void Start() override;
};

class AwaitAssetsComponent final : public LoadingStep {
public:
    void Start() override;
};

class PreloadSpritesComponent final : public LoadingStep {
public:
    void Start() override;
};

// Shows the privacy window, once per installation.
class PrivacyPolicyComponent final : public LoadingStep {
public:
    void Start() override;

private:
    void OnWindowClosed(BaseWindow& window);
};

class CloseUIComponent final : public LoadingStep {
public:
    void Start() override;
};

// Drops every delayed call and tween.
class ClearComponent final : public LoadingStep {
public:
    void Start() override;
};

// Allows uploads, and gives the new level a moment to settle.
class EndLoadingComponent final : public LoadingStep {
public:
    void Start() override;
    void End() override;
};

class PauseComponent final : public LoadingStep {
public:
    void Start() override;
    void End() override;
};

// The last step of the first chain.
class GameStartComponent final : public LoadingStep {
public:
    void Start() override;
};

// The last step of the later ones.
class LevelStartComponent final : public LoadingStep {
public:
    void Start() override;
};

// Returns to play without announcing a level.
class ReopenGameComponent final : public LoadingStep {
public:
    void Start() override;
};

} // namespace tillside
