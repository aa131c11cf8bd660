#pragma once

#include "core/vocabulary/game_param_type.h"

#include <string>
#include <string_view>

namespace tillside {

// The pieces of markup that labels are made of.

// A text as it stands on a button.
std::string Dimmed(std::string_view text);
// The tag that draws a sprite inside a text.
std::string SpriteTag(std::string_view spriteName);
// The same for the icon of a currency or a kind of reward.
std::string PriceSprite(GameParamType type);
// An icon and an amount, as they stand on a button that buys. The formats are those of FormatNumber.
std::string PriceLabel(std::string_view icon, double amount, std::string_view format = "0.##");

} // namespace tillside
