/*
 * Builds the achievements from the balance list after the login and moves their values along with
 * game events. Start polls the login and then fills _achievements; until then the lookups give
 * null and the lists are empty. UpdateProgress also does nothing without the flag that
 * SetCurrentStatsResult sets. When a value reaches its target, the achievement's own event leads
 * through OnUnlockedAchievement to UnlockAchievement, which writes a log line.
 */
#include "online/desktop_store/steam_achievements_system.h"

#include "core/bus/event_args.h"
#include "core/lifecycle/saves.h"
#include "engine/base/log.h"
#include "engine/frame/wait.h"

#include <algorithm>

namespace tillside {
namespace {

constexpr std::string_view LogPrefix = "<color=green>[STEAM]</color>: ";
constexpr float LoginPollSeconds = 1;

struct AchievementData {
    std::string StringId;
    bool IsUnlocked = false;
    float CurrentValue = 0;
    float TargetValue = 0;

    RECORD(StringId, IsUnlocked, CurrentValue, TargetValue)
};

struct AchievementsSaveData {
    std::vector<AchievementData> Achievements;

    RECORD(Achievements)
};

// What an event of its type adds to an achievement; nothing when it is about something else.
std::optional<int> AmountFor(const AchievementConfig& config, int first, int second) {
    // With Param1 at 2, a CollectCurrency event of (2, 50) adds 50, and one of (3, 50) gives
    // nothing, so the value isn't touched.
    const auto ifAbout = [&](int amount) { return first == config.Param1 ? std::optional(amount) : std::nullopt; };
    switch (config.Type) {
    case GameEvents::ReachItem:
    case GameEvents::CollectCurrency:
    case GameEvents::SpendCurrency: return ifAbout(second);
    // A count of 0 still adds 1, here and for SellItem.
    case GameEvents::ReachAllItems: return std::max(first, 1);
    case GameEvents::BuyUpgrade: return ifAbout(1);
    case GameEvents::SellItem: return ifAbout(std::max(second, 1));
    default: return 1;
    }
}

} // namespace

Achievement* SteamAchievementsSystem::GetAchievement(int id) const {
    for (const auto& [stringId, achievement] : _achievements) {
        // The map is keyed by StringId, so a numeric id needs a walk; the first match wins.
        if (achievement->GetConfig().Id == id)
            return achievement.get();
    }
    return nullptr;
}

Achievement* SteamAchievementsSystem::GetAchievement(std::string_view stringId) const {
    const std::unique_ptr<Achievement>* found = _achievements.Find(stringId);
    return found ? found->get() : nullptr;
}

std::vector<Achievement*> SteamAchievementsSystem::GetAllAchievements() const {
    std::vector<Achievement*> all;
    for (const auto& [stringId, achievement] : _achievements)
        all.push_back(achievement.get());
    return all;
}

void SteamAchievementsSystem::UpdateProgress(GameEvents eventType, const EventArgs& args) {
    if (!_requestCurrentStatsResult) {
        LogInfo("{}_requestCurrentStatsResult is FALSE", LogPrefix);
        return;
    }
    // GetAllAchievements gives a separate vector, so the loop doesn't walk the map itself while
    // the listeners of an unlock run.
    for (Achievement* achievement : GetAllAchievements()) {
        if (achievement->GetConfig().Type != eventType)
            continue;
        if (const std::optional<int> amount = AmountFor(achievement->GetConfig(), args.GetInt(0), args.GetInt(1)))
            achievement->ChangeCurrentValue(static_cast<float>(*amount));
    }
}

void SteamAchievementsSystem::UnlockAchievement(std::string_view stringId) {
    if (_authSystem->IsInitialized() && GetAchievement(stringId))
        LogInfo("{}{} is unlocked, with no store to tell", LogPrefix, stringId);
}

SaveData SteamAchievementsSystem::GetData() {
    AchievementsSaveData data;
    for (const auto& [stringId, achievement] : _achievements)
        data.Achievements.push_back(
            {stringId, achievement->IsUnlocked(), achievement->CurrentValue(), achievement->TargetValue()});
    return Saves::Write("ACHIEVEMENTS", data);
}

Task<> SteamAchievementsSystem::Start() {
    co_await RequestCurrentStats();
    CreateAchievements();
}

Task<> SteamAchievementsSystem::RequestCurrentStats() {
    // The wait is in unscaled time, so a paused or slowed game doesn't hold up the login check.
    // The statistics flag isn't waited for; the log shows its value at this moment.
    while (!_authSystem->IsInitialized())
        co_await WaitUnscaledSeconds(LoginPollSeconds);
    LogInfo("{}SteamUserStats.RequestCurrentStats return {}", LogPrefix, _requestCurrentStatsResult);
}

void SteamAchievementsSystem::CreateAchievements() {
    for (const AchievementConfig& config : _balanceProvider->GetAchievements()) {
        auto achievement = std::make_unique<Achievement>(config);
        // Without a StatId the achievement still counts and unlocks, but this system doesn't hear
        // of it.
        if (!config.StatId.empty())
            achievement->OnUnlocked.Add(this, &SteamAchievementsSystem::OnUnlockedAchievement);
        // A StringId that appears twice in the balance keeps the later achievement.
        _achievements[config.StringId] = std::move(achievement);
    }
}

void SteamAchievementsSystem::OnUnlockedAchievement(Achievement& achievement) {
    achievement.OnUnlocked.RemoveAll(this);
    UnlockAchievement(achievement.GetConfig().StringId);
}

} // namespace tillside
