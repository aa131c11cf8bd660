#pragma once

#include "core/balance/base_balance_config.h"
#include "core/balance/rows/season_rows.h"

namespace tillside {

// The cycle of daily rewards.
struct DailyRewardsSettings final : BaseBalanceConfig {
    std::vector<DayConfig> Days;

    void OnParsed() override;
    void LoadFromJson(std::string_view json) override;

    RECORD(Days)
};

} // namespace tillside
