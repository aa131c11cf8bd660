#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

namespace tillside {

class ICurrencySystem;
class IStoreBoxStorageSystem;
class ITaskSystem;
class WindowsSystem;
struct ProjectSettings;

// Shortcuts for developers inside a festival's level. Their keys work only with the project setting `Cheats`.
class Event1CheatsSystem final : public ITickableSystem {
public:
    Event1CheatsSystem();

    // Every key pressed in this frame acts, in the order of the table.
    void Tick(float deltaTime) override;

    void Pause();
    // Soft grows sixfold.
    void AddSoft();
    void AddHard();
    void AddTokens();
    void CompleteFirstTask();
    void OpenLeaderboard();
    void AddBoxes();

private:
    Inject<ProjectSettings> _settings{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<ITaskSystem> _tasks{this};
    Inject<WindowsSystem> _windows{this};
    Inject<IStoreBoxStorageSystem> _boxes{this};
};

} // namespace tillside
