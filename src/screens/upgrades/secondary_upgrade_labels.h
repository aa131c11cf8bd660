#pragma once

#include "core/vocabulary/game_param_type.h"

#include <optional>
#include <string>
#include <string_view>

namespace tillside {

// "FREE" for a price of 0.
std::string HardPriceLabel(double price);

// What an upgrade gives now and, after an arrow, at its next level. The values are those of GetBonusValue.
std::string DescribeSecondaryBonus(GameParamType type, double current, std::optional<double> next,
                                   std::string_view valueColor);

} // namespace tillside
