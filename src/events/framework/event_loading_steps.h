#pragma once

#include "core/loading/base_component.h"
#include "engine/container/inject.h"

#include <string>

// The steps of the way into a live event that differ from the main game's: the event's scene comes by its name, and
// its installer runs the phases of a level that is never new.
namespace tillside {

class Container;
class GameBalanceConfigs;
class GameSystem;
class ISaveSystem;
class LevelSystem;

// Loads the event's scene and builds its scope. Unlike the way into a location, it shows no progress.
class EventLoadSceneComponent final : public BaseComponent {
public:
    EventLoadSceneComponent();

    EventLoadSceneComponent& SetSceneName(std::string sceneName);
    void Start() override { EndAfter(Load()); }

private:
    Task<> Load();

    Inject<LevelSystem> _levels{this};
    Inject<Container> _scope{this};
    std::string _sceneName;
};

// Has the interface content of the event's level in memory before its windows are built.
class EventPreloadUiComponent final : public BaseComponent {
public:
    EventPreloadUiComponent();

    void Start() override { EndAfter(Preload()); }

private:
    Task<> Preload();

    Inject<LevelSystem> _levels{this};
    Inject<GameBalanceConfigs> _balance{this};
};

// Leads the event's level through its phases, and then saves it at once.
class EventInitLogicComponent final : public BaseComponent {
public:
    EventInitLogicComponent();

    void Start() override;

private:
    Inject<LevelSystem> _levels{this};
    Inject<ISaveSystem> _saves{this};
};

// Lets the event's level play.
class EventLevelStartComponent final : public BaseComponent {
public:
    EventLevelStartComponent();

    void Start() override;

private:
    Inject<GameSystem> _game{this};
};

} // namespace tillside
