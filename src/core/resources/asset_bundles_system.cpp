/*
 * Works out from the balance rows which asset labels a level needs, then preloads or releases
 * content by them. A row counts for its target level and, if it is marked to stay on, for later
 * levels too. The present level's labels are loaded by an awaited check, and the next level's when
 * the game logic is initialised. When a new level is initialised, whatever neither of the two
 * levels needs is released.
 */
#include "core/resources/asset_bundles_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/loading/level_system.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/graphics/screen.h"

#include <algorithm>

namespace tillside {

namespace {

// A wide screen has interface pictures of its own.
std::string LabelForScreen(const AssetBundleConfig& bundle) {
    const auto isPortrait = [] { return Screen::GetSize().Y > Screen::GetSize().X; };
    // A UI bundle labelled "Hud" becomes "Hud_PC" at 1920 by 1080 and stays "Hud" at 1080 by 1920.
    // A square screen counts as wide, because portrait needs Y to be strictly greater.
    return bundle.Type == AssetBundleType::UI && !isPortrait() ? bundle.Label + "_PC" : bundle.Label;
}

} // namespace

AssetBundlesSystem::AssetBundlesSystem() = default;

Task<> AssetBundlesSystem::CheckForRequiredAssets() {
    for (const std::string& label : LabelsFor(_levelSystem->GetLevelId()))
        co_await Assets::Current().Preload(label);
}

Task<> AssetBundlesSystem::CheckAssetsForNextLevels() {
    for (const std::string& label : LabelsFor(_levelSystem->GetLevelId() + 1))
        co_await Assets::Current().Preload(label);
    LogInfo("NEXT LEVEL ASSETS LOAD FINISHED");
    // Reached only when every label has loaded: a preload that throws leaves the coroutine before
    // the event is raised.
    OnBundleLoadFinished();
}

// By the rows' own labels: a wide screen's variant of one is not itself a row.
bool AssetBundlesSystem::IsAssetRequiredOnCurrentLevel(std::string_view label) const {
    const int present = _levelSystem->GetLevelId();
    return std::ranges::any_of(_balance->MainGame().AssetBundles, [&](const AssetBundleConfig& bundle) {
        // Strictly less is enough here, since a row of the present level is matched by its own
        // comparison below.
        const bool staysOn = bundle.IsAssetRequiredOnNextLevels && bundle.TargetRegionId < present;
        return bundle.Label == label &&
               (bundle.TargetRegionId == present || bundle.TargetRegionId == present + 1 || staysOn);
    });
}

void AssetBundlesSystem::ReleaseNotUsedAssets() {
    // The labels are worked out from the level id of this moment, so the level system must already
    // be on the new level.
    Assets::Current().ReleaseAllBut(RequiredLabels());
}

std::vector<std::string> AssetBundlesSystem::LabelsFor(int levelId) const {
    const int present = _levelSystem->GetLevelId();
    std::vector<std::string> labels;
    for (const AssetBundleConfig& bundle : _balance->MainGame().AssetBundles) {
        // It is measured against the present level, not `levelId`. With 5 as the present level, a
        // staying row for 3 is listed for both 5 and 6, while a row for 6 is listed for 6 alone.
        const bool staysOn = bundle.IsAssetRequiredOnNextLevels && bundle.TargetRegionId <= present;
        if (bundle.TargetRegionId == levelId || staysOn)
            labels.push_back(levelId == present ? LabelForScreen(bundle) : bundle.Label);
    }
    return labels;
}

std::vector<std::string> AssetBundlesSystem::RequiredLabels() const {
    const int present = _levelSystem->GetLevelId();
    std::vector<std::string> labels = LabelsFor(present);
    // Rows that stay on come back from both calls, so the list can name a label twice.
    std::ranges::move(LabelsFor(present + 1), std::back_inserter(labels));
    return labels;
}

} // namespace tillside
