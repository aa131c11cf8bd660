#pragma once

#include "core/vocabulary/reward.h"

#include <string_view>
#include <vector>

// A reward string is a list of "Type-Amount" or "Type-Amount-Id" items joined by ";", such as "Soft-500;Photo-1-7".
// The type is a GameParamType by name, in any case, or by number.
namespace tillside {

// What becomes of a name that is no GameParamType.
enum class UnknownType { ReadsAsNone, Throws };

// Skips items without a "-", and ends at the first item that has no type or a zero amount.
std::vector<Reward> ParseRewards(std::string_view text, UnknownType unknown = UnknownType::ReadsAsNone);

// Reads one item and judges nothing: whatever is missing or unreadable is None or 0.
Reward ParseRewardItem(std::string_view item, UnknownType unknown = UnknownType::ReadsAsNone);

} // namespace tillside
