#pragma once

#include "store/level/base_level_installer.h"

namespace tillside {

// The installer of the main game's locations.
class MainGameLevelInstaller final : public BaseLevelInstaller {
public:
    MainGameLevelInstaller();

    void InstallBindings(Container& scope) override;
    void LoadSave(bool clearData) override;

private:
    // The tables, keys and policy that the level's services run on.
    static void BindLevelData(Container& scope);
};

} // namespace tillside
