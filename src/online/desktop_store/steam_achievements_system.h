#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "engine/base/task.h"
#include "engine/data/ordered_map.h"
#include "online/desktop_store/achievements.h"
#include "online/platform/auth_system.h"

#include <memory>

namespace tillside {

// The achievements of a build for the desktop store. This build has no client for that store, so no installer binds
// it, and an unlock is told to nobody.
class SteamAchievementsSystem final : public IAchievementsSystem, public IInitGameLogic, public ILoadSystem {
public:
    // The achievements appear once the login is initialised.
    void InitGameLogic() override { Start(); }
    // For the store's client to call: nothing is counted until the player's statistics have arrived.
    void SetCurrentStatsResult(bool received) { _requestCurrentStatsResult = received; }

    Achievement* GetAchievement(int id) const override;
    Achievement* GetAchievement(std::string_view stringId) const override;
    std::vector<Achievement*> GetAllAchievements() const override;

    void UpdateProgress(GameEvents eventType, const EventArgs& args) override;
    void UnlockAchievement(std::string_view stringId) override;

    // The store keeps the progress, so the record is never read back.
    bool Load(bool /*clearData*/) override { return true; }
    SaveData GetData() override;

private:
    Task<> Start();
    Task<> RequestCurrentStats();
    void CreateAchievements();
    void OnUnlockedAchievement(Achievement& achievement);

    Inject<IAuthSystem> _authSystem{this};
    Inject<IAchievementsSystemBalanceProvider> _balanceProvider{this};
    OrderedMap<std::string, std::unique_ptr<Achievement>> _achievements;
    bool _requestCurrentStatsResult = false;
};

} // namespace tillside
