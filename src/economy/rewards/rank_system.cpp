/*
 * Turns experience into ranks and presents them in a window. Each change of experience is compared
 * with the price of the next rank; when there is enough, the rank rises, the price is taken off
 * and the rewards are claimed. A window that can't open now may wait in a queue, which is tried
 * again when a window closes or the tutorial's flag is removed. The subscription to experience is
 * made in InitSceneObjects and undone in ResetGameLogic.
 */
#include "economy/rewards/rank_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/app_event_provider.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "economy/boxes/box_types.h"
#include "economy/ports/reward_windows.h"
#include "economy/ports/tutorial.h"
#include "economy/rewards/reward_system.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

namespace {

// The ranks up to this one come during the first tutorial, and are not worth showing afterwards.
constexpr int LastRankNotQueued = 2;

int IntOrZero(std::string_view text) {
    return ParseNumber<int>(text).value_or(0);
}

} // namespace

RankSystem::RankSystem() = default;

int RankSystem::GetRank() const {
    return ToInt(_params->GetParamValue(GameParamOwnerType::GameSystem, GameParamType::Rank));
}

const RankConfig* RankSystem::GetNextRank() const {
    const int rank = GetRank();
    // The first row above the rank wins, so the table has to be in ascending order of Id. Null
    // after the last row is what ends the climb.
    for (const RankConfig& row : _balance->MainGame().RankConfigs) {
        if (row.Id > rank)
            return &row;
    }
    return nullptr;
}

void RankSystem::RunAction(const RankConfig& config, TaskAction action) {
    if (_flags->Has(GameFlag::TutorialRunning))
        return;
    if (action == TaskAction::StartTutorial) {
        _tutorial->StartTutorial(IntOrZero(config.ActionParam1), IntOrZero(config.ActionParam2));
    } else if (action == TaskAction::SetFlags) {
        // An ActionParam1 of "3;7" sets the flags numbered 3 and 7.
        for (const std::string_view flag : Split(config.ActionParam1, ';'))
            _flags->Set(static_cast<GameFlag>(IntOrZero(flag)), FlagScope::Global);
    }
}

void RankSystem::InitGameLogic() {
    _rank = _params->GetParam(GameParamOwnerType::GameSystem, GameParamType::Rank);
    _flags->OnFlagRemove.Add(this, &RankSystem::OnFlagRemoved);
    _windows->WindowClosedEvent.Add(this, &RankSystem::OnWindowClosed);
}

void RankSystem::InitSceneObjects() {
    _experience = &_params->CreateParam(GameParamOwnerType::CurrencySystem, GameParamType::Exp, 0, {.Global = true});
    _experience->UpdatedEvent.Add(this, &RankSystem::OnExperienceChanged);
}

void RankSystem::ResetGameLogic() {
    if (_experience)
        _experience->UpdatedEvent.Remove(this, &RankSystem::OnExperienceChanged);
}

void RankSystem::OnExperienceChanged() {
    const RankConfig* next = GetNextRank();
    // Exp is the price of one rank, not a running total: with 250 experience and rows that ask 100
    // and then 120, two ranks are gained and 30 is left.
    if (!_rank || !next || _experience->GetValue() < next->Exp)
        return;

    _rank->Change(1);
    AppEventProvider::TriggerEvent(GameEvents::ReachRank, GetRank());
    // The boxes are opened once, before the window is shown, so that it presents the same rewards
    // that are claimed below.
    const RankConfig reached = WithBoxesOpened(*next);
    Present(reached);
    // This comes back here, so one gain can be worth several ranks. The rewards follow it, as they may hold experience.
    _experience->Change(-reached.Exp);
    _rewards->ClaimRewards(reached.Rewards, GetRewardPlace::None);
    OnRankChanged(_rank->GetValue());
}

RankConfig RankSystem::WithBoxesOpened(RankConfig rank) {
    // The old list is moved out so that the new one can be built in its place. A box's contents
    // take its position among the other rewards.
    for (const Reward& reward : std::exchange(rank.Rewards, {})) {
        if (IsBox(reward.Type))
            std::ranges::copy(_rewards->GetRewardsForBox(reward.Type), std::back_inserter(rank.Rewards));
        else
            rank.Rewards.push_back(reward);
    }
    return rank;
}

void RankSystem::Present(const RankConfig& rank) {
    if (IsScreenFree())
        _windows->OpenWindow<NewRankWindow>(rank);
    else if (rank.Id > LastRankNotQueued)
        _queued.push_back(rank);
}

bool RankSystem::IsScreenFree() {
    return !_flags->Has(GameFlag::TutorialRunning) && !_windows->IsWindowOpened();
}

void RankSystem::OnFlagRemoved(GameFlag flag) {
    if (flag == GameFlag::TutorialRunning)
        ShowNextQueued();
}

void RankSystem::OnWindowClosed() {
    if (!_queued.empty() && IsScreenFree())
        ShowNextQueued();
}

void RankSystem::ShowNextQueued() {
    if (_queued.empty())
        return;
    // Taken from the front and put back there on refusal, so the ranks keep the order in which
    // they were reached.
    RankConfig rank = std::move(_queued.front());
    _queued.pop_front();
    // The window refuses while it is still showing the rank before.
    if (!_windows->OpenWindow<NewRankWindow>(rank))
        _queued.push_front(std::move(rank));
}

} // namespace tillside
