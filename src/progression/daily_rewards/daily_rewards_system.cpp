/*
 * Runs the cycle of daily presents: which day is open, which is claimed, and how long it is to the
 * next game day. InitGameLogic makes a closed state for each day of the settings, Load lays the
 * saved flags over them, and InitSceneObjects unlocks the feature from a certain level on and sets
 * up the HUD button. From then on the clock's NewDayCome opens days, ClaimRewards uses them up,
 * and Tick counts down for the button. The states in _days link opening, claiming and saving.
 */
#include "progression/daily_rewards/daily_rewards_system.h"

#include "core/balance/daily_rewards_settings.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/loading/level_system.h"
#include "core/media/sound_events.h"
#include "core/resources/game_resources.h"
#include "economy/ports/resource_flights.h"
#include "online/time/main_time_system.h"
#include "progression/daily_rewards/daily_rewards_views.h"
#include "screens/hud/main_window.h"
#include "store/purchases/in_app_reward_system.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr int FirstLevelWithDailyRewards = 2;
constexpr int RewardScatter = 20;

} // namespace

DailyRewardsSystem::DailyRewardsSystem() {
    // Nobody need check for listeners before raising it.
    OnTimeUpdate.Add(this, [](double) {});
}

const std::vector<DayConfig>& DailyRewardsSystem::GetDays() const {
    // Static, so that the reference handed out stays valid when the balance has no daily rewards.
    static const std::vector<DayConfig> none;
    const auto* settings = _balance->Get<DailyRewardsSettings>();
    return settings ? settings->Days : none;
}

const DayConfig* DailyRewardsSystem::FindDay(int day) const {
    const auto& days = GetDays();
    const auto found = std::ranges::find(days, day, &DayConfig::Day);
    return found == days.end() ? nullptr : &*found;
}

DailyRewardsDaySaveData* DailyRewardsSystem::FindState(int day) {
    // Days are matched by their number, not by position; the pointer holds only until _days next
    // grows.
    const auto found = std::ranges::find(_days, day, &DailyRewardsDaySaveData::Day);
    return found == _days.end() ? nullptr : &*found;
}

const DailyRewardsDaySaveData* DailyRewardsSystem::FindState(int day) const {
    return const_cast<DailyRewardsSystem*>(this)->FindState(day);
}

void DailyRewardsSystem::InitGameLogic() {
    _clock->NewDayCome.Add(this, &DailyRewardsSystem::OnNewDay);
    _currentDay = 0;
    // Load fills in only days that already have a state, so this has to run before it.
    for (const DayConfig& day : GetDays())
        _days.push_back({.Day = day.Day});
}

bool DailyRewardsSystem::Load(bool) {
    if (const auto record = Saves::Read<DailyRewardsSaveData>(_keys->DailyRewards)) {
        _unlocked = record->Unlocked;
        _currentDay = record->CurrentDay;
        // Days that the settings no longer have are dropped; new days begin closed.
        for (const DailyRewardsDaySaveData& saved : record->Days) {
            if (DailyRewardsDaySaveData* state = FindState(saved.Day)) {
                state->Completed = saved.Completed;
                state->Received = saved.Received;
            }
        }
    }
    return true;
}

SaveData DailyRewardsSystem::GetData() {
    return Saves::Write(_keys->DailyRewards, DailyRewardsSaveData{_unlocked, _currentDay, _days});
}

void DailyRewardsSystem::InitSceneObjects() {
    if (_levels->GetLevelId() >= FirstLevelWithDailyRewards && !_unlocked) {
        // Set before OnOpened is raised, so that a listener asking IsUnlocked gets true. It is
        // saved too, so later level starts skip this block.
        _unlocked = true;
        OnOpened();
        // With _currentDay at 1 and nothing waiting, OnNewDay would otherwise move on and open day
        // 2.
        _firstDay = true;
        _currentDay = 1;
        OnNewDay();
    }
    // The button is set up after the unlock, so its Init already finds the feature unlocked and
    // day 1 waiting.
    if (const auto* hud = _windows->GetWindow<MainWindow>()) {
        _button = hud->GetNode().FindBelow<DailyRewardButton>();
        if (_button)
            _button->Init();
    }
    _secondsToNextDay = _clock->GetSecondsToNextReset();
}

void DailyRewardsSystem::ResetGameLogic() {
    _clock->NewDayCome.Remove(this, &DailyRewardsSystem::OnNewDay);
}

// Leaves _currentDay alone: if it is still 0, the next change of day raises it to 1 and opens that
// day.
void DailyRewardsSystem::Unlock() {
    _unlocked = true;
    OnOpened();
}

// Picks the day to open, with 0 for none. In a cycle of seven, a claimed day 3 leads to day 4, an
// unclaimed day 3 stays, and day 7 leads back to day 1 with all flags cleared.
void DailyRewardsSystem::OnNewDay() {
    int target = 0;
    if (std::exchange(_firstDay, false)) {
        target = _currentDay;
    } else if (_currentDay > static_cast<int>(_days.size()) - 1) {
        // The cycle begins again; a last day that was never claimed is lost.
        _currentDay = 1;
        for (DailyRewardsDaySaveData& state : _days)
            state.Completed = state.Received = false;
        target = 1;
    } else if (!IsHasRewards()) {
        target = ++_currentDay;
    }
    // A day that waits to be claimed holds the cycle where it is.
    if (target != 0) {
        DailyRewardsDaySaveData* state = FindState(target);
        if (!state)
            return;
        state->Completed = true;
    }
    _secondsToNextDay = _clock->GetSecondsToNextReset();
    UpdateBadge();
}

bool DailyRewardsSystem::ClaimRewards(int day) {
    DailyRewardsDaySaveData* state = FindState(day);
    if (!state || !state->Completed || state->Received)
        return false;
    // Marked before anything is granted, so a second call, or a save made during the grant,
    // already finds the day received. A day without rewards is used up here too, though the answer
    // is false.
    state->Received = true;
    const DayConfig* config = FindDay(day);
    if (!config || config->Rewards.empty()) {
        UpdateBadge();
        return false;
    }

    // All at once, so that a save between two of them loses nothing; gems the server refuses are owed.
    std::vector<Reward> rewards;
    for (const DailyRewardConfig& reward : config->Rewards)
        rewards.push_back({.Type = reward.Type, .Amount = reward.Count});
    _rewards->GrantPaidRewards(rewards, GetRewardPlace::DailyRewards);
    for (const DailyRewardConfig& reward : config->Rewards) {
        _bubbles->SpawnResourceBubble(reward.Type, reward.Count,
                                      {.Icon = _resources->GetSprite(reward.Image), .RandomOffset = RewardScatter});
    }
    UpdateBadge();
    SoundEvents::Play(GameSoundType::ClaimDailyReward);
    return true;
}

bool DailyRewardsSystem::IsHasRewards() const {
    return std::ranges::any_of(_days, [](const auto& state) { return state.Completed && !state.Received; });
}

bool DailyRewardsSystem::IsReceived(int day) const {
    const DailyRewardsDaySaveData* state = FindState(day);
    return state && state->Received;
}

bool DailyRewardsSystem::IsCompleted(int day) const {
    const DailyRewardsDaySaveData* state = FindState(day);
    return state && state->Completed;
}

// With frames of 0.4 seconds, the third one reaches 1.2 and takes one second off the countdown;
// the other 0.2 is dropped.
void DailyRewardsSystem::Tick(float deltaTime) {
    _secondsCounted += deltaTime;
    if (_secondsCounted < 1)
        return;
    // One second at most each frame; the next change of day sets the time right again.
    _secondsCounted = 0;
    _secondsToNextDay -= 1;
    OnTimeUpdate(_secondsToNextDay);
}

void DailyRewardsSystem::UpdateBadge() {
    // The button draws its badge itself when it is set up.
    if (_button)
        _button->OnUpdateBadge();
}

} // namespace tillside
