/*
 * Formats a double by working on its decimal digits as text, so that binary fractions don't
 * disturb the rounding. The format is first reduced to a least and a greatest number of decimals.
 * The digits are rounded to the greatest, then optional zeros are dropped and the point and sign
 * are put in.
 */
#include "core/text/number_format.h"

#include "engine/base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tillside {
namespace {

constexpr int SignificantDigits = 15;

struct Decimals {
    size_t Min = 0;
    size_t Max = 0;
};

// "F2" gives 2 and 2, "0.0#" gives 1 and 2, and "0" gives none.
Decimals DecimalsOf(std::string_view format) {
    if (format.starts_with('F')) {
        const auto count = static_cast<size_t>(std::max(0, ParseNumber<int>(format.substr(1)).value_or(0)));
        return {count, count};
    }
    const size_t point = format.find('.');
    const std::string_view fraction = point == std::string_view::npos ? "" : format.substr(point + 1);
    return {static_cast<size_t>(std::ranges::count(fraction, '0')), fraction.size()};
}

// Carries through nines: "199" becomes "200", and "99" grows to "100".
void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

// The digits of magnitude x 10^decimals, rounded to a whole number; at least one of them stands before the decimals.
std::string RoundedDigits(double magnitude, size_t decimals) {
    char buffer[32];
    const std::string_view scientific(
        buffer,
        std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::scientific, SignificantDigits - 1).ptr);
    const size_t exponentAt = scientific.find('e');
    const int exponent = ParseNumber<int>(scientific.substr(exponentAt + 1)).value_or(0);

    std::string digits(scientific.substr(0, exponentAt));
    std::erase(digits, '.');
    digits.insert(0, static_cast<size_t>(std::max(0, -exponent)), '0');

    // For 1.005 with two decimals the digits start "1005" and three are kept; the 5 after them
    // turns "100" into "101". For 0.05 with one decimal, two zeros were put in front, so "00"
    // becomes "01".
    const size_t kept = static_cast<size_t>(std::max(0, exponent)) + 1 + decimals;
    const bool roundsUp = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundsUp)
        AddOne(digits);
    return digits;
}

} // namespace

std::string FormatNumber(double value, std::string_view format) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";

    auto [minDecimals, decimals] = DecimalsOf(format);
    std::string text = RoundedDigits(std::abs(value), decimals);
    // Tested before the point goes in. It drops the sign of a value that rounds to nothing: -0.04
    // as "F1" is "0.0".
    const bool isZero = text.find_first_not_of('0') == std::string::npos;
    for (; decimals > minDecimals && text.back() == '0'; --decimals)
        text.pop_back();
    if (decimals > 0)
        text.insert(text.size() - decimals, ".");
    return value < 0 && !isZero ? "-" + text : text;
}

} // namespace tillside
