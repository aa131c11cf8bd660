/*
 * Builds the store's shared texts from localized labels, sprite tags and PrettyPrint's number and
 * time formats.
 */
#include "store/goods/store_texts.h"

#include "core/text/pretty_print.h"

#include <fmt/format.h>

namespace tillside {

namespace {

// Shared by TimeText and ClockText, so both cut a long countdown at the same number of units.
constexpr int TimeUnits = 3;

} // namespace

std::string CoinPrice(int price) {
    return fmt::format("<sprite name=TavokiCoin> {0}", PrettyPrint::ToCountString(price));
}

std::string BonusText(std::string_view labelToken, std::string_view value) {
    return fmt::format("{0}: +<color=#FFDA00>{1}</color>", PrettyPrint::ToLocalized(labelToken), value);
}

std::string TimeText(double seconds) {
    return PrettyPrint::ToTimeStr(seconds, {.MaxValuesCount = TimeUnits});
}

std::string ClockText(double seconds) {
    return PrettyPrint::ToTimeStr(seconds, {.MaxValuesCount = TimeUnits, .PrintSuffix = false});
}

std::string SoftAmountText(double amount) {
    constexpr double FirstShortened = 1000;
    // The unrounded amount decides: 999.6 still takes "F0", and 1000 takes "F1".
    return PrettyPrint::ToFormattedString(amount, amount < FirstShortened ? "F0" : "F1");
}

} // namespace tillside
