#pragma once

#include "core/vocabulary/game_param_type.h"

namespace tillside {

class Localization;

// A duration, rounded up to whole seconds and split into units. A negative one is no time at all.
struct TimeInfo {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
};

struct NumberStyle {
    bool PrintNa = false;   // 0 is written "N/A"
    bool PrintZero = false; // zeros keep a shortened number at three digits: "1.50K"
};

struct PercentageStyle {
    bool IsDelta = false; // the value is a factor: 1.25 is "25%"
    bool CanBeNegative = false;
};

struct TimeStyle {
    int MaxValuesCount = 0;  // units to write, with 0 for all
    bool PrintZeros = true;  // "05" for 5
    bool PrintSuffix = true; // "01h 05m" rather than "01:05"
};

// Turns tokens, amounts and durations into the text that the player reads.
class PrettyPrint {
public:
    struct MantissaAndExp {
        double Mantissa = 0;
        int Groups = 0; // of three digits
    };

    // Until Init, tokens come back as they are and the suffixes are "e3", "e6", "d", "h", "m" and "s".
    static void Init(const Localization& localization);
    // Reads the suffixes again, after the language or the texts have changed.
    static void UpdateLocalization();
    static std::string ToLocalized(std::string_view token);

    // Numbers, written with the language's decimal and group marks (NUMBER_DECIMAL_MARK, NUMBER_GROUP_MARK), so that
    // every amount on the screen reads alike: "1.5K" and "12,500" in English, "1,5К" and "12 500" in Russian.
    // From 1000 on they are shortened: "1.5K". The formats are those of FormatNumber.
    static std::string ToFormattedString(double value, std::string_view format = "0.##", NumberStyle style = {});
    // Shortened, with the fraction dropped: 1900 is "1K".
    static std::string ToFormattedRoundedString(double value);
    // In full, rounded to a whole number and grouped: "12,500", and "0" for zero. Counts, levels and prices in gems.
    static std::string ToCountString(double value);
    // Like ToCountString, but zero is the empty text, and the groups are parted by the separator given.
    static std::string ToFormattedStringToSpace(float value, std::string_view groupSeparator = GroupMark());
    // In full, with as many decimals as the format asks for: "1.25", "1,25".
    static std::string ToDecimalString(double value, std::string_view format = "0.##");
    // A factor as the player reads it: "x1.5".
    static std::string ToMultiplierString(double factor, std::string_view format = "0.##");
    static std::string_view GroupMark();
    static std::string ToPercentageString(float value, PercentageStyle style = {});
    static MantissaAndExp GetMantissaAndExp(double value);

    // Durations, from their first unit that is not 0.
    static TimeInfo ToTimeInfo(double timeInSeconds);
    static std::string ToTimeStr(double timeInSeconds, TimeStyle style = {});
    static std::string ToTimeStr(const TimeInfo& time, TimeStyle style = {});

    // The tag that draws a currency's icon inside a text, after the currency's name if that is asked for.
    static std::string ToParamText(GameParamType type, bool withName = false);
    static std::string ToParamText(std::string_view type, bool withName = false);
};

} // namespace tillside
