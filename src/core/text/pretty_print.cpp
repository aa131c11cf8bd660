/*
 * Builds the player's texts from FormatNumber's digits and Localization's words. The suffixes and
 * marks are read into one shared Suffixes object, which the formatters consult, so
 * UpdateLocalization has to run after a language change or they go on using the old ones. Large
 * amounts are split by GetMantissaAndExp into a short number and a count of thousands, which picks
 * the suffix. Durations are split by ToTimeInfo and written by ToTimeStr.
 */
#include "core/text/pretty_print.h"

#include "core/text/localization.h"
#include "core/text/number_format.h"
#include "engine/base/app_state.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tillside {
namespace {

constexpr double GroupSize = 1000;
constexpr int GroupDigits = 3;

enum Unit : size_t { Days, Hours, Minutes, Seconds, UnitCount };
constexpr std::array<std::string_view, UnitCount> UnitTokens = {"DD", "HH", "MM", "SS"};

constexpr std::string_view DecimalMarkToken = "NUMBER_DECIMAL_MARK";
constexpr std::string_view GroupMarkToken = "NUMBER_GROUP_MARK";

// The defaults serve until Init sets Source. OfGroups starts at the first group, so the suffix for
// n groups is at n - 1.
struct Suffixes {
    Handle<const Localization> Source;
    std::vector<std::string> OfGroups; // thousands first
    std::array<std::string, UnitCount> OfUnits = {"d", "h", "m", "s"};
    std::string DecimalMark = ".";
    std::string GroupMark = ",";
};

// A text with no row keeps the mark that stands before it.
void ReadMark(std::string& mark, std::string_view token) {
    std::string text = PrettyPrint::ToLocalized(token);
    if (text != token && !text.empty())
        mark = std::move(text);
}

// FormatNumber's point becomes the language's.
std::string WithDecimalMark(std::string text) {
    const std::string& mark = AppState<Suffixes>().DecimalMark;
    if (const size_t point = text.find('.'); point != std::string::npos && mark != ".")
        text.replace(point, 1, mark);
    return text;
}

std::string Grouped(double value, std::string_view separator) {
    std::string text = FormatNumber(value, "F0");
    // "NaN" and "Infinity" have no digits to group.
    if (!std::isfinite(value))
        return text;
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right, so an insertion doesn't move the places still to come: "1234567" gets
    // its marks at 4 and then at 1. A minus sign isn't counted as a digit, so "-123" gets no mark.
    for (size_t end = text.size(); end > firstDigit + GroupDigits; end -= GroupDigits)
        text.insert(end - GroupDigits, separator);
    return text;
}

std::string GroupSuffix(int groups) {
    if (groups == 0)
        return {};
    const std::vector<std::string>& suffixes = AppState<Suffixes>().OfGroups;
    const auto index = static_cast<size_t>(groups - 1);
    // Past the last known suffix the power of ten is written: with four suffixes, the fifth group
    // is "e15".
    return index < suffixes.size() ? suffixes[index] : fmt::format("e{0}", groups * GroupDigits);
}

// Gives "1.50" for "1.5", "15.0" for "15" and leaves "150" alone. The point takes one place, hence
// the extra character. It must run before WithDecimalMark, since it looks for "." and counts
// bytes, and a language's mark may be longer than one.
void PadToThreeDigits(std::string& mantissa) {
    if (mantissa.find('.') == std::string::npos) {
        if (mantissa.size() >= GroupDigits)
            return;
        mantissa += '.';
    }
    if (mantissa.size() <= GroupDigits)
        mantissa.resize(GroupDigits + 1, '0');
}

} // namespace

void PrettyPrint::Init(const Localization& localization) {
    AppState<Suffixes>().Source = &localization;
    UpdateLocalization();
}

void PrettyPrint::UpdateLocalization() {
    Suffixes& suffixes = AppState<Suffixes>();
    if (!suffixes.Source)
        return;
    suffixes.OfGroups.clear();
    for (int exponent = GroupDigits;; exponent += GroupDigits) {
        const std::string token = fmt::format("exp{0}", exponent);
        std::string suffix = ToLocalized(token);
        // A token that comes back unchanged has no text and ends the list, so a gap in the
        // exponents hides the suffixes after it.
        if (suffix == token)
            break;
        suffixes.OfGroups.push_back(std::move(suffix));
    }
    for (size_t unit = 0; unit < UnitCount; ++unit)
        suffixes.OfUnits[unit] = ToLocalized(UnitTokens[unit]);
    // ReadMark leaves a mark alone when the language has none, so without this the previous
    // language's mark would stay.
    suffixes.DecimalMark = ".";
    suffixes.GroupMark = ",";
    ReadMark(suffixes.DecimalMark, DecimalMarkToken);
    ReadMark(suffixes.GroupMark, GroupMarkToken);
}

std::string PrettyPrint::ToLocalized(std::string_view token) {
    const Localization* const localization = AppState<Suffixes>().Source;
    return localization ? localization->Get(token) : std::string(token);
}

std::string PrettyPrint::ToFormattedString(double value, std::string_view format, NumberStyle style) {
    if (value == 0 && style.PrintNa)
        return "N/A";
    const auto [mantissa, groups] = GetMantissaAndExp(value);
    std::string text = FormatNumber(mantissa, format);
    if (groups > 0 && style.PrintZero)
        PadToThreeDigits(text);
    return WithDecimalMark(std::move(text)) + GroupSuffix(groups);
}

std::string PrettyPrint::ToFormattedRoundedString(double value) {
    const auto [mantissa, groups] = GetMantissaAndExp(value);
    // FormatNumber rounds, so the fraction is cut off first; otherwise 1.9 would be written as
    // "2".
    return FormatNumber(std::trunc(mantissa), "F0") + GroupSuffix(groups);
}

std::string PrettyPrint::ToCountString(double value) {
    return Grouped(value, GroupMark());
}

std::string PrettyPrint::ToFormattedStringToSpace(float value, std::string_view groupSeparator) {
    std::string text = Grouped(value, groupSeparator);
    // This also catches values that only round to zero, such as 0.4.
    return text == "0" ? std::string() : text;
}

std::string PrettyPrint::ToDecimalString(double value, std::string_view format) {
    return WithDecimalMark(FormatNumber(value, format));
}

std::string PrettyPrint::ToMultiplierString(double factor, std::string_view format) {
    return "x" + ToDecimalString(factor, format);
}

// A view of the shared string, which UpdateLocalization rewrites, so it shouldn't be kept across a
// language change.
std::string_view PrettyPrint::GroupMark() {
    return AppState<Suffixes>().GroupMark;
}

std::string PrettyPrint::ToPercentageString(float value, PercentageStyle style) {
    // As a delta, 0.75 becomes 75 - 100 = -25, written "25%" unless negatives are allowed. The
    // subtraction is done in 64 bits, so it can't overflow.
    const int64_t percent = int64_t{RoundToInt(value * 100)} - (style.IsDelta ? 100 : 0);
    return fmt::format("{0}%", style.CanBeNegative ? percent : std::abs(percent));
}

PrettyPrint::MantissaAndExp PrettyPrint::GetMantissaAndExp(double value) {
    double divisor = 1;
    int groups = 0;
    // 1,500,000 ends with a divisor of 1,000,000, two groups and a mantissa of 1.5. Negative
    // values don't enter the loop and stay whole. Infinity has to be kept out, as the divisor
    // would reach it and the loop would not end.
    for (; std::isfinite(value) && divisor * GroupSize <= value; ++groups)
        divisor *= GroupSize;
    return {value / divisor, groups};
}

TimeInfo PrettyPrint::ToTimeInfo(double timeInSeconds) {
    // A time that has not come yet, or is already past, has no length left; its parts would read as "0-23h".
    const int seconds = std::max(ToInt(std::ceil(timeInSeconds)), 0);
    const int minutes = seconds / 60;
    const int hours = minutes / 60;
    // 90,062 seconds are 1 day, 1 hour, 1 minute and 2 seconds.
    return {.Days = hours / 24, .Hours = hours % 24, .Minutes = minutes % 60, .Seconds = seconds % 60};
}

std::string PrettyPrint::ToTimeStr(double timeInSeconds, TimeStyle style) {
    return ToTimeStr(ToTimeInfo(timeInSeconds), style);
}

std::string PrettyPrint::ToTimeStr(const TimeInfo& time, TimeStyle style) {
    const std::array<int, UnitCount> values = {time.Days, time.Hours, time.Minutes, time.Seconds};
    std::string text;
    int written = 0;
    for (size_t unit = Days; unit < UnitCount; ++unit) {
        // Only leading zeros are skipped: an hour is "01h 00m 00s" by default. Seconds are exempt,
        // so that a zero duration still gives "00s".
        if (written == 0 && values[unit] == 0 && unit != Seconds)
            continue;
        if (written > 0)
            text += style.PrintSuffix ? ' ' : ':';
        if (style.PrintZeros && unit != Days && values[unit] <= 9)
            text += '0';
        text += std::to_string(values[unit]);
        if (style.PrintSuffix)
            text += AppState<Suffixes>().OfUnits[unit];
        // The count starts at the first unit written, so a limit of 2 gives "1d 01h". It is at
        // least 1 here, so a limit of 0 doesn't match and the rest follows.
        if (++written == style.MaxValuesCount)
            break;
    }
    return text;
}

std::string PrettyPrint::ToParamText(GameParamType type, bool withName) {
    return ToParamText(EnumName(type), withName);
}

std::string PrettyPrint::ToParamText(std::string_view type, bool withName) {
    // The name is looked up in upper case, as Main tokens are stored on import, while the sprite
    // keeps the case of the type given.
    return (withName ? ToLocalized(ToUpper(type)) : "") + fmt::format("<sprite name={0}>", type);
}

} // namespace tillside
