#pragma once

#include "engine/engine.h"

#include <memory>
#include <string>

namespace tillside {

class Container;
class DataFolder;
class IClock;
class INetwork;
class INotifications;
class IShell;
class Preferences;
struct ProjectSettings;

// All that the game gets from outside. It outlives the application.
struct Surroundings {
    DataFolder& Data;
    IClock& Clock;
    INetwork& Network;
    IShell& Shell;
    INotifications& Notifications;
    // Such as "de_AT.UTF-8"; it picks the language of a first run.
    std::string Locale;
};

// What a run may change of the shipped project settings.
struct SettingsOverrides {
    std::string Json;
    std::string ServerAddress;
    bool Offline = false;
};

// One run of the game. Destroying it saves nothing, just like a killed process.
class Application final : public Object {
public:
    // The game's window and content.
    static EngineOptions DefaultEngineOptions();

    // Builds the project scene and starts the first loading chain. Throws Error when the game can't start.
    Application(EngineOptions options, const Surroundings& surroundings, const SettingsOverrides& overrides);
    ~Application() override;

    Engine& GetEngine() { return _engine; }
    Container& GetProjectScope() { return *_projectScope; }

private:
    // They outlive the engine, whose scenes use them to the last.
    std::unique_ptr<ProjectSettings> _settings;
    std::unique_ptr<Preferences> _preferences;
    Engine _engine;
    Container* _projectScope = nullptr;
};

} // namespace tillside
