#pragma once

#include "core/lifecycle/load_system.h"
#include "engine/base/event.h"

namespace tillside {

// Remembers the version of the game that the player ran last, to notice an update.
class VersionControlSystem final : public ILoadSystem {
public:
    // The moment to show what is new.
    Event<> OnAppUpdated;

    // For when the saves have been loaded. A first install records its version without the event.
    void CheckAppUpdated();

    bool Load(bool clearData) override;
    SaveData GetData() override;

private:
    std::string _lastRecordedVersion;
};

} // namespace tillside
