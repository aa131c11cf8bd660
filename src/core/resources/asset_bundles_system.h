#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"

#include <string>

namespace tillside {

class GameBalanceConfigs;
class LevelSystem;

// Has a level's content in memory before it is shown, and fetches the next level's while the player plays.
class AssetBundlesSystem final : public IInitGameLogic, public IInitNewLevelLogic {
public:
    AssetBundlesSystem();

    // The next level's content has arrived.
    Event<> OnBundleLoadFinished;

    // Both fail for a label without files.
    Task<> CheckForRequiredAssets();
    Task<> CheckAssetsForNextLevels();

    // Whether this level or the next one needs the label.
    bool IsAssetRequiredOnCurrentLevel(std::string_view label) const;

    void InitGameLogic() override { CheckAssetsForNextLevels(); }
    void InitNewLevelLogic() override { ReleaseNotUsedAssets(); }

private:
    void ReleaseNotUsedAssets();
    // The labels of the rows of that level, and of those that have stayed on from the levels up to the present one.
    std::vector<std::string> LabelsFor(int levelId) const;
    std::vector<std::string> RequiredLabels() const;

    Inject<GameBalanceConfigs> _balance{this};
    Inject<LevelSystem> _levelSystem{this};
};

} // namespace tillside
