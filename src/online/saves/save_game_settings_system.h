#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

namespace tillside {

class GameSettings;
class ISaveSystem;
class Preferences;

// Keeps the player's settings on the device, with every local save.
class SaveGameSettingsSystem final : public IInitProjectSystem {
public:
    static constexpr const char* Key = "GAME_SETTINGS";

    SaveGameSettingsSystem();

    void InitProjectSystem() override;

private:
    void Load();
    void Save();

    Inject<GameSettings> _gameSettings{this};
    Inject<ISaveSystem> _saves{this};
    Inject<Preferences> _preferences{this};
};

} // namespace tillside
