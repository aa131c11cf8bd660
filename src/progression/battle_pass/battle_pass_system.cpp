/*
 * Runs the battle pass season: its points, rank, claimed rewards and remaining time. A finished
 * task adds points, the points' update event raises the rank, and the rank decides which rewards
 * are open. Tick counts the season down and, at zero, starts a new one. InitGameLogic has to run
 * first, since it creates the rank and the points that the other methods use, and Load then
 * replaces the full season length with the saved time.
 */
#include "progression/battle_pass/battle_pass_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/bus/app_event_provider.h"
#include "core/lifecycle/saves.h"
#include "core/loading/level_system.h"
#include "core/media/sound_events.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_progress_factory.h"
#include "core/text/pretty_print.h"
#include "engine/base/numbers.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "online/saves/save_system.h"
#include "progression/battle_pass/battle_pass_task_system.h"
#include "progression/tasks/game_task.h"
#include "ui/ports/badge_factory.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr int PointsProgressId = 1;
constexpr double CheatLeftTime = 10;
constexpr double CheatPoints = 10;
constexpr int TimeUnitsShown = 3;

// Gives the first reward of battle pass points, or null if the row has none. The pointer leads
// into the row, so it must not outlive it.
const Reward* FindPoints(const TaskConfig& row) {
    const auto found = std::ranges::find(row.Rewards, GameParamType::BattlePassPoints, &Reward::Type);
    return found == row.Rewards.end() ? nullptr : &*found;
}

} // namespace

BattlePassSystem::BattlePassSystem() {
    // Nobody need check for listeners before raising it.
    OnTimerUpdate.Add(this, [] {});
}

const std::vector<BattlePassRewardData>& BattlePassSystem::GetRows() const {
    return _balance->MainGame().BattlePassRewards;
}

int BattlePassSystem::GetRank() const {
    // Rank 0 also stands for the time before InitGameLogic has created the parameter.
    return _rank ? ToInt(_rank->GetValue()) : 0;
}

int BattlePassSystem::SeasonLength() const {
    return _balance->MainGame().BattlePassDuration;
}

void BattlePassSystem::InitGameLogic() {
    const auto& rows = GetRows();
    _rank = &_params->CreateParam(GameParamOwnerType::BattlePassSystem, GameParamType::Rank, 0, {.Global = true});
    _points =
        &_progresses->CreateProgress(GameProgressOwnerType::BattlePassSystem, GameParamType::BattlePassPoints,
                                     rows.empty() ? 0 : rows.back().Points, {.Id = PointsProgressId, .Global = true});
    _points->UpdatedEvent.Add(this, &BattlePassSystem::PointsProgressUpdate);
    _points->CompletedEvent.Add(this, &BattlePassSystem::PointsProgressComplete);
    _leftTime = SeasonLength();

    if (_flags->Has(GameFlag::BattlePassUnlocked)) {
        _unlocked = true;
    } else {
        // The listener is added before the flag may be set just below, so that a level that is
        // already high enough goes through OnFlagSet too, where _unlocked turns true.
        _flags->OnFlagSet.Add(this, &BattlePassSystem::OnFlagSet);
        if (_levels->GetLevelId() >= _balance->MainGame().BattlePassOpenedLevel)
            _flags->Set(GameFlag::BattlePassUnlocked, FlagScope::Global);
    }
    // The first two rows set the step for the whole season: at 0 and 100 points it is 100. With
    // fewer than two rows it is 0, which the HUD button takes as nothing to draw.
    _pointsStep = rows.size() < 2 ? 0 : rows[1].Points - rows[0].Points;
}

bool BattlePassSystem::Load(bool) {
    // The record lives on the device beside the save, and the cloud's copy is unpacked there too.
    if (!_preferences->HasKey(_keys->BattlePass))
        return true;
    // A record that can't be read is passed over, which leaves the full season length from
    // InitGameLogic in place.
    if (const auto record = FromJson<std::optional<BattlePassSaveData>>(_preferences->GetString(_keys->BattlePass))) {
        _record = *record;
        _leftTime = _record.LeftTime;
    }
    return true;
}

void BattlePassSystem::InitSceneObjects() {
    _tasks->OnTaskFinished.Add(this, &BattlePassSystem::OnTaskFinished);
}

void BattlePassSystem::ResetGameLogic() {
    _tasks->OnTaskFinished.Remove(this, &BattlePassSystem::OnTaskFinished);
}

SaveData BattlePassSystem::GetData() {
    // The running time lives in _leftTime, and the record's copy is brought up to date only here,
    // before it is written.
    _record.LeftTime = _leftTime;
    return Saves::Write(_keys->BattlePass, _record);
}

void BattlePassSystem::OnFlagSet(GameFlag flag) {
    if (flag != GameFlag::BattlePassUnlocked)
        return;
    _unlocked = true;
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::Login, EventArgs());
}

void BattlePassSystem::OnTaskFinished(GameTask& task) {
    const auto& rows = _balance->MainGame().BattlePassTasks;
    const auto row = std::ranges::find(rows, task.GetId(), &TaskConfig::ID);
    // Tasks outside the battle pass raise the same event and are ignored.
    if (row == rows.end())
        return;
    const Reward* points = FindPoints(*row);
    if (!points)
        return;
    // The points' update event leads from here to PointsProgressUpdate, where the rank may rise.
    _points->Change(points->Amount);
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::BattlePassTaskComplete, row->TaskName);
}

void BattlePassSystem::PointsProgressUpdate() {
    const BattlePassRewardData* reached = nullptr;
    for (const BattlePassRewardData& row : GetRows()) {
        // The last match wins, so the rows need to be in ascending order of points. With rows 1, 2
        // and 3 at 0, 100 and 200, 250 points reach row 3; a rank of 1 then becomes 2 now and 3 at
        // the next change.
        if (row.Points <= _points->GetCurrentValue())
            reached = &row;
    }
    // One step at a time: a rank that lags catches up at the next change of the points.
    if (reached && GetRank() < reached->Id) {
        _rank->Change(1);
        OnRankChanged(GetRank());
        UpdateBadge();
        AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::BattlePassLevelChange, GetRank());
    }
    OnPointsProgressUpdate(*_points);
}

void BattlePassSystem::PointsProgressComplete() {
    OnPointsProgressUpdate(*_points);
}

bool BattlePassSystem::RewardIsAvailable(int rewardId, bool isExtra) const {
    // Extra rewards need the BattlePass flag on top of the rank; BattlePassUnlocked only opens the
    // season itself.
    return GetRank() >= rewardId && (!isExtra || _flags->Has(GameFlag::BattlePass));
}

bool BattlePassSystem::RewardIsClaimed(int rewardId, bool isExtra) const {
    const auto& claimed = isExtra ? _record.ExtraRewards : _record.BaseRewards;
    return std::ranges::find(claimed, rewardId) != claimed.end();
}

void BattlePassSystem::ClaimReward(int rewardId, bool isExtra) {
    SoundEvents::Play(GameSoundType::ClaimBattlePassReward);
    auto& claimed = isExtra ? _record.ExtraRewards : _record.BaseRewards;
    // A second claim of the same reward is dropped, so an id stands once in its list and
    // RewardsIsAvailable can count by the list's size.
    if (RewardIsClaimed(rewardId, isExtra))
        return;
    claimed.push_back(rewardId);
    UpdateBadge();
    // The reward has been granted: a copy of the season from before the claim would pay it again.
    _saves->SaveToCloud();
}

int BattlePassSystem::RewardsIsAvailable() const {
    if (!_flags->Has(GameFlag::BattlePassUnlocked))
        return 0;
    const int rank = GetRank();
    // Each rank opens one base reward and, with the BattlePass flag, one extra. At rank 5 with 3
    // base and 1 extra claimed, that is 2 without the flag and 2 + 4 = 6 with it.
    int count = rank - static_cast<int>(_record.BaseRewards.size());
    if (_flags->Has(GameFlag::BattlePass))
        count += rank - static_cast<int>(_record.ExtraRewards.size());
    return count;
}

std::string BattlePassSystem::GetTimeString() const {
    return PrettyPrint::ToTimeStr(_leftTime, {.MaxValuesCount = TimeUnitsShown, .PrintZeros = false});
}

void BattlePassSystem::Tick(float deltaTime) {
    // Until the pass is unlocked the season stands still, so a player starts with its full length.
    if (!_unlocked)
        return;
    _leftTime -= deltaTime;
    OnTimerUpdate();
    if (_leftTime > 0)
        return;
    _leftTime = 0;
    OnTimerCompleteEvent();
}

void BattlePassSystem::OnTimerCompleteEvent() {
    // What was left over of the old season is not carried into the new one.
    _leftTime = SeasonLength();
    // The record, points, rank and flag are all put back before the listeners and the badge are
    // told, so they see the new season. BattlePassUnlocked stays set, and the next countdown
    // begins at once.
    _record.Clear();
    _points->Reset();
    _rank->SetValue(0);
    _flags->Remove(GameFlag::BattlePass, FlagScope::Global);
    OnTimerComplete();
    UpdateBadge();
    _saves->SaveToCloud();
}

void BattlePassSystem::UpdateBadge() {
    _badges->UpdateBadges(BadgeNotificationType::BattlePass);
}

void BattlePassSystem::ResetBattlePass() {
    // Only shortens the time left; the season then ends through Tick, by the same path as any
    // other.
    _leftTime = CheatLeftTime;
}

void BattlePassSystem::AddPoints() {
    // Goes through the same change event as points from tasks, so it can raise the rank as well.
    _points->Change(CheatPoints);
}

} // namespace tillside
