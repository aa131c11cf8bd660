/*
 * Sends the player back to the first main location of the biome, and pays the reward after
 * arrival. Reset counts the reset, sets a global flag, grants the prestige currency and loads the
 * target. The flag carries the pending claim across the load: while it is set, InitSceneObjects
 * opens the reward window, and ClaimReward removes it and moves on to the next reward row. Without
 * the flag, the level's task progress is watched instead, so that the end of the last location can
 * be announced.
 */
#include "economy/prestige/game_reset_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_progress_factory.h"
#include "core/state/game_system.h"
#include "core/tools/find.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/resource_flights.h"
#include "economy/rewards/reward_system.h"
#include "engine/base/error.h"
#include "online/saves/save_system.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

class GameResetRewardWindow;

namespace {

constexpr int TaskProgressId = 1;
constexpr int BubbleScatter = 20;

struct GameResetSaveData {
    int CompletedLevel = 0;

    RECORD(CompletedLevel)
};

} // namespace

GameResetSystem::GameResetSystem() = default;

int GameResetSystem::GetResetTarget() const {
    const std::vector<LevelConfig>& levels = _balance->MainGame().LevelConfigs;
    const LevelConfig* current = FindBy(levels, &LevelConfig::Id, _levels->GetLevelId());
    if (!current)
        throw Error("The table LevelConfigs has no row for level {}", _levels->GetLevelId());

    // The search starts from the present id, so the result is never above it. In a biome whose
    // main locations are 4, 5 and 6, a player at 6 is sent to 4.
    int first = current->Id;
    for (const LevelConfig& level : levels) {
        if (level.BiomeId == current->BiomeId && level.LevelType == LevelType::MainGame)
            first = std::min(first, level.Id);
    }
    return first;
}

void GameResetSystem::Reset() {
    // Before anything changes, since a location without a row can't be left this way.
    GetResetTarget();
    _resetCounter->Change(1);
    SetFlag();
    AddPrestige();
    ResetLevel();
}

void GameResetSystem::SetFlag() {
    _flags->Set(GameFlag::GameReset, FlagScope::Global);
}

void GameResetSystem::RemoveFlag() {
    _flags->Remove(GameFlag::GameReset, FlagScope::Global);
}

void GameResetSystem::AddPrestige() {
    _currencies->AddPrestigeCurrencyValue(_balance->MainGame().GameResetPrestige, GetRewardPlace::GameReset);
}

void GameResetSystem::ResetLevel() {
    // Worked out before SetLevel, because the target is derived from the current level's row.
    const int target = GetResetTarget();
    _game->PauseGame();
    _levels->SetLevel(target);
    _loading->LoadNextLevel();
}

const GameResetConfig* GameResetSystem::GetConfig() const {
    const std::vector<GameResetConfig>& rows = _balance->MainGame().GameResetConfig;
    // A count beyond the table stays on the last row: with 3 rows, a count of 5 gives index 2.
    return rows.empty() ? nullptr : &rows[std::clamp(_completedLevel, 0, static_cast<int>(rows.size()) - 1)];
}

std::vector<Reward> GameResetSystem::GetCurrentRewards() const {
    const GameResetConfig* row = GetConfig();
    return row ? row->Rewards : std::vector<Reward>{};
}

void GameResetSystem::ClaimReward() {
    if (!_flags->Has(GameFlag::GameReset))
        return;
    // Copied before the count goes up, since GetCurrentRewards would then read the next row. The
    // payment and the bubbles thus use the same list.
    const std::vector<Reward> rewards = GetCurrentRewards();
    _rewards->ClaimRewards(rewards, GetRewardPlace::GameReset);
    RemoveFlag();
    IncreaseCompletedLevel();
    // Hard currency is the server's at once, and an older cloud save would offer it again.
    _saves->SaveToCloud();
    for (const Reward& reward : rewards)
        _bubbles->SpawnResourceBubble(reward.Type, reward.Amount, {.RandomOffset = BubbleScatter});
}

void GameResetSystem::InitGameLogic() {
    _resetCounter =
        &_params->CreateParam(GameParamOwnerType::GameResetSystem, GameParamType::Counter, 0, {.Global = true});
}

bool GameResetSystem::Load(bool /*clearData*/) {
    // With nothing saved, the count keeps the value it has.
    if (const auto saved = Saves::Read<GameResetSaveData>(_keys->GameReset))
        _completedLevel = saved->CompletedLevel;
    return true;
}

SaveData GameResetSystem::GetData() {
    return Saves::Write(_keys->GameReset, GameResetSaveData{_completedLevel});
}

void GameResetSystem::InitSceneObjects() {
    if (_flags->Has(GameFlag::GameReset)) {
        _windows->OpenWindow<GameResetRewardWindow>();
        return;
    }
    _taskProgress =
        _progresses->GetProgress(GameProgressOwnerType::GameTaskSystem, GameParamType::TaskProgress, TaskProgressId);
    if (!_taskProgress)
        return;
    // A level can open with its tasks already done, so that case is handled at once instead of
    // waiting for the event.
    if (_taskProgress->IsCompleted())
        OnTasksCompleted();
    else
        _taskProgress->CompletedEvent.Add(this, &GameResetSystem::OnTasksCompleted);
}

void GameResetSystem::OnTasksCompleted() {
    _taskProgress->CompletedEvent.Remove(this, &GameResetSystem::OnTasksCompleted);
    if (_levels->IsLastLevel())
        OnLastLevelCompleted();
}

} // namespace tillside
