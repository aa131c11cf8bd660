/*
 * Parses reward strings: ParseRewards splits the list and decides what counts, while
 * ParseRewardItem reads one item through ParseType and ParseAmount.
 */
#include "core/balance/reward_string.h"

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace tillside {
namespace {

GameParamType ParseType(std::string_view text, UnknownType unknown) {
    // A number is cast without a lookup, so the unknown argument matters to names only.
    if (const std::optional<int> number = ParseNumber<int>(text))
        return static_cast<GameParamType>(*number);
    const std::optional<GameParamType> type = ParseEnum<GameParamType>(Trim(text), LetterCase::Ignore);
    if (!type && unknown == UnknownType::Throws)
        throw Error("\"{}\" is not a GameParamType", text);
    return type.value_or(GameParamType::None);
}

// The point is the decimal point on every device, and commas only group digits.
float ParseAmount(std::string_view text) {
    // "1,500" reads as 1500.
    return ParseNumber<float>(ReplaceAll(std::string(text), ",", "")).value_or(0);
}

} // namespace

Reward ParseRewardItem(std::string_view item, UnknownType unknown) {
    std::vector<std::string_view> parts = Split(item, '-');
    // Pads short items with empty parts, so "Photo-1" has Id 0, and drops parts past the third.
    parts.resize(3);
    return {.Type = ParseType(parts[0], unknown),
            .Id = ParseNumber<int>(parts[2]).value_or(0),
            .Amount = ParseAmount(parts[1])};
}

std::vector<Reward> ParseRewards(std::string_view text, UnknownType unknown) {
    std::vector<Reward> rewards;
    for (const std::string_view item : Split(text, ';')) {
        if (item.find('-') == std::string_view::npos)
            continue;
        const Reward reward = ParseRewardItem(item, unknown);
        // Ends the list instead of skipping: "Soft-500;Photo;Soft-0;Photo-1-7" gives only Soft
        // 500, as "Photo" is skipped for lack of a "-" and "Soft-0" stops the loop.
        if (reward.Type == GameParamType::None || reward.Amount == 0)
            break;
        rewards.push_back(reward);
    }
    return rewards;
}

} // namespace tillside
