#pragma once

#include "core/balance/balance_config.h"
#include "core/balance/daily_rewards_settings.h"
#include "core/balance/event_balance.h"
#include "core/balance/table_info.h"
#include "core/text/localization_table.h"

namespace tillside {

// Calls visitor(table) with an empty table of the class that `type` names, or not at all for None.
void VisitEmptyTable(TableAssetType type, auto&& visitor) {
    switch (type) {
    case TableAssetType::None: return;
    case TableAssetType::LocalizationTable: return visitor(LocalizationTable());
    case TableAssetType::BalanceConfig: return visitor(BalanceConfig());
    case TableAssetType::DailyRewardsSettings: return visitor(DailyRewardsSettings());
    case TableAssetType::Event1Balance: return visitor(Event1Balance());
    case TableAssetType::Event2Balance: return visitor(Event2Balance());
    case TableAssetType::EnergyEventBalance: return visitor(EnergyEventBalance());
    }
}

} // namespace tillside
