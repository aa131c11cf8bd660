// What every kind of table does alike: parse its rows after an import, and read itself from JSON.
#include "core/balance/balance_config.h"
#include "core/balance/daily_rewards_settings.h"
#include "core/balance/event_balance.h"
#include "engine/data/json.h"

namespace tillside {
namespace {

// Takes the lists by reference, so the rows are changed in place, and goes through them from left
// to right. The lists may differ in row type, but each row type must have OnParsed.
void ParseRows(auto&... lists) {
    const auto parse = [](auto& rows) {
        for (auto& row : rows)
            row.OnParsed();
    };
    (parse(lists), ...);
}

} // namespace

void BalanceConfig::OnParsed() {
    // A list whose rows have OnParsed must be named here, or the fields made from their text stay
    // unfilled.
    ParseRows(LevelConfigs, Tasks, RankConfigs, InventoryItems, Merge2Boxes, InApps, FreeBoxRewards, BattlePassRewards,
              BattlePassTasks, GameResetConfig, ChainOfferRewards);
}

void BalanceConfig::LoadFromJson(std::string_view json) {
    // OnParsed is not called here. The rows record their parsed fields too, so the JSON can carry
    // them ready made.
    ReadJsonInto(json, *this);
}

void DailyRewardsSettings::OnParsed() {
    ParseRows(Days);
}

void DailyRewardsSettings::LoadFromJson(std::string_view json) {
    ReadJsonInto(json, *this);
}

void GameEventBalanceBase::OnParsed() {
    ParseRows(Rewards, Tasks, Leaderboard);
}

void GameEventBalanceBase::LoadFromJson(std::string_view json) {
    ReadJsonInto(json, *this);
}

void EnergyEventBalance::OnParsed() {
    ParseRows(Points);
}

void EnergyEventBalance::LoadFromJson(std::string_view json) {
    ReadJsonInto(json, *this);
}

} // namespace tillside
