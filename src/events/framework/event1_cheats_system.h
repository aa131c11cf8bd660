#pragma once

#include "progression/cheats/cheat_keys.h"

namespace tillside {

class IStoreBoxStorageSystem;
class WindowsSystem;

// The developer keys inside a festival's level: its gems, its standings and its boxes.
class Event1CheatsSystem final : public CheatKeys {
public:
    Event1CheatsSystem();

    void AddHard() override;
    void OpenLeaderboard() override;
    void AddBoxes() override;

private:
    Inject<WindowsSystem> _windows{this};
    Inject<IStoreBoxStorageSystem> _boxes{this};
};

} // namespace tillside
