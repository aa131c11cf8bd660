#pragma once

#include "store/level/base_level_installer.h"

namespace tillside {

// On the root of a live event's scenes: fills the level's scope with the event's tables, keys and rules, its own
// versions of the level services under the main game's interfaces, and the main game's services that an event keeps,
// and leads them through the phases. `Services` names one template's table, keys and classes.
template <class Services>
class EventLevelInstaller : public BaseLevelInstaller {
public:
    EventLevelInstaller();

    void InstallBindings(Container& scope) override;
    // A system that can't take its record wipes the event's save, and the ones after it start fresh.
    void LoadSave(bool clearData) override;

private:
    static void BindLevelData(Container& scope);
};

} // namespace tillside
