/*
 * Keeps one prize drawn ahead and counts opened boxes towards it. InitGameLogic must run first,
 * since it sets the progress that the counting and claiming use. Load then brings back a saved
 * prize, and InitSceneObjects draws one only if there is none. The record here holds the prize
 * alone, not the count.
 */
#include "economy/boxes/box_free_reward_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/bus/app_event_provider.h"
#include "core/lifecycle/saves.h"
#include "core/state/game_progress_factory.h"
#include "core/tools/random.h"
#include "economy/rewards/reward_system.h"

namespace tillside {

namespace {

struct BoxFreeRewardSaveData {
    // The type is qualified because the member of the same name would otherwise hide it.
    std::optional<tillside::Reward> Reward;

    RECORD(Reward)
};

} // namespace

BoxFreeRewardSystem::BoxFreeRewardSystem() = default;

void BoxFreeRewardSystem::ChangeProgress() {
    _progress->Change(1);
}

void BoxFreeRewardSystem::TryClaimReward() {
    if (!_currentReward)
        return;
    // The prize is granted and reported before the new draw overwrites it.
    _rewards->ClaimReward(*_currentReward, GetRewardPlace::StoreBoxFreeReward);
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::BoxesFreeReward, _currentReward->Id);
    _progress->Reset();
    _currentReward = DrawReward();
}

void BoxFreeRewardSystem::InitGameLogic() {
    _progress =
        &_progresses->CreateProgress(GameProgressOwnerType::BoxFreeRewardSystem, GameParamType::Counter,
                                     _balance->MainGame().BoxCountForReward, {.Id = 1, .Global = true, .Save = true});
}

bool BoxFreeRewardSystem::Load(bool clearData) {
    // When data is cleared the saved prize is passed over, which leaves InitSceneObjects to draw a
    // fresh one.
    if (const auto saved = Saves::Read<BoxFreeRewardSaveData>(_keys->BoxFreeReward); saved && !clearData)
        _currentReward = saved->Reward;
    return true;
}

SaveData BoxFreeRewardSystem::GetData() {
    return Saves::Write(_keys->BoxFreeReward, BoxFreeRewardSaveData{_currentReward});
}

void BoxFreeRewardSystem::InitSceneObjects() {
    if (!_currentReward)
        _currentReward = DrawReward();
}

// The draw is in whole numbers and a tie goes to the earlier row, so the first row has one chance more than its weight.
std::optional<Reward> BoxFreeRewardSystem::DrawReward() const {
    const std::vector<BoxFreeRewardConfig>& rows = _balance->MainGame().FreeBoxRewards;
    // With no rows there is no prize, and TryClaimReward then does nothing.
    if (rows.empty())
        return std::nullopt;

    int total = 0;
    for (const BoxFreeRewardConfig& row : rows)
        total += row.Weight;
    // With weights 3 and 2 the total is 5: a draw of 3 falls to 0 at the first row and picks it,
    // while 4 leaves 1 and goes to the second.
    int drawn = Random::Range(0, total);
    for (const BoxFreeRewardConfig& row : rows) {
        drawn -= row.Weight;
        if (drawn <= 0)
            return row.Reward;
    }
    // A draw no higher than the total is used up by the last row at the latest, so the loop has
    // returned before this point.
    return rows.front().Reward;
}

} // namespace tillside
