/*
 * Tests how the language is chosen, how tokens are looked up and how numbers and durations are
 * turned into text. The fixture loads a small table whose first column is Russian and second
 * English, and gives PrettyPrint a localization that reads from it. PrettyPrint takes over a new
 * language through UpdateLocalization, so tests that change the language register that call first.
 */
#include "core/text/localization.h"
#include "core/text/localization_table.h"
#include "core/text/number_format.h"
#include "core/text/pretty_print.h"
#include "engine/base/app_state.h"
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tillside {
namespace {

constexpr double Largest = std::numeric_limits<double>::max();

class Texts : public testing::Test, public Object {
protected:
    Texts() {
        // The rows carry the special cases: an empty third text, a token that appears twice, where
        // the first row wins, and a token without an English text.
        table.LoadFromJson(R"({"_localizationData":[
            {"Token":"HARD","Translations":["Камни","Gems",""]}, {"Token":"HARD","Translations":["no","no"]},
            {"Token":"SHORT","Translations":["да"]},
            {"Token":"exp3","Translations":["К","K"]}, {"Token":"exp6","Translations":["М","M"]},
            {"Token":"DD","Translations":["д","d"]}, {"Token":"HH","Translations":["ч","h"]},
            {"Token":"MM","Translations":["м","m"]}, {"Token":"SS","Translations":["с","s"]},
            {"Token":"NUMBER_DECIMAL_MARK","Translations":[",","."]},
            {"Token":"NUMBER_GROUP_MARK","Translations":[" ",","]}]})");
        // PrettyPrint is used through static calls, so each test has to hand it the localization
        // of its own fixture.
        PrettyPrint::Init(localization);
    }

    AppStates states;
    LocalizationTable table;
    Preferences preferences;
    // Declared after the table and the preferences because it is constructed from both.
    Localization localization{table, preferences};
};

TEST_F(Texts, TheDeviceChoosesTheLanguageOnlyOnTheFirstRun) {
    const std::pair<std::string_view, Language> cases[] = {{"de_AT.UTF-8", Language::Deutsch},
                                                           {"ru", Language::Russian},
                                                           {"pl_PL", Language::English},
                                                           {"est", Language::English},
                                                           {"", Language::English}};
    for (const auto& [locale, language] : cases) {
        // Makes each case a first run.
        preferences.DeleteAll();
        localization.Initialize(locale);
        // Shares the preferences with the first run, so the stored choice has to win over "fr".
        // The region is ignored, as in de_AT; a Polish or unknown locale gives English.
        Localization nextRun(table, preferences);
        nextRun.Initialize("fr");
        EXPECT_EQ(nextRun.GetLanguage(), language) << locale;
    }
    // A stored number that is no language leads to English and not back to the device's locale.
    preferences.SetInt("Localization", -1);
    localization.Initialize("fr");
    EXPECT_EQ(localization.GetLanguage(), Language::English);
}

TEST_F(Texts, ALookupFallsBackToEnglishAndThenToTheToken) {
    for (const Language language : {Language::English, Language::Deutsch, Language::Polski, Language::None}) {
        localization.SetLanguage(language);
        // German, Polish and None have no text here and take the English one. SHORT has no English
        // text either, so its token is returned. Letter case counts, so "hard" finds nothing.
        EXPECT_EQ(localization.Get("HARD"), "Gems");
        EXPECT_EQ(localization.Get("SHORT"), "SHORT");
        EXPECT_EQ(localization.Get("hard"), "hard");
    }
}

TEST_F(Texts, SuffixesFollowTheLanguage) {
    localization.OnChangeLocalize.Add(this, [] { PrettyPrint::UpdateLocalization(); });
    localization.SetLanguage(Language::Russian);
    // 1500 is divided by 1000 and gets the suffix of the row exp3, with the Russian decimal mark.
    EXPECT_EQ(PrettyPrint::ToFormattedString(1500), "1,5К");
    EXPECT_EQ(PrettyPrint::ToTimeStr(61), "01м 01с");
    EXPECT_EQ(PrettyPrint::ToParamText(GameParamType::Hard, true), "Камни<sprite name=Hard>");
}

TEST(FormatNumber, RoundsFifteenDigitsHalfAwayFromZero) {
    // 1.005 is stored slightly below its written value, so it rounds up to 1.01 only because
    // fifteen digits are settled first. The long number keeps fifteen digits and is filled up with
    // zeros. A negative value that rounds to zero loses its sign.
    const std::tuple<double, std::string_view, std::string_view> cases[] = {
        {0, "0.##", "0"},        {0, "F1", "0.0"},      {1.005, "0.##", "1.01"},
        {2.5, "F0", "3"},        {-2.5, "F0", "-3"},    {0.5, "F0", "1"},
        {0.005, "0.##", "0.01"}, {-0.004, "0.##", "0"}, {1e-300, "F1", "0.0"},
        {99.96, "0.#", "100"},   {10, "0.0#", "10.0"},  {1234567890123456789.0, "F0", "1234567890123460000"},
    };
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(FormatNumber(value, format), text) << value;
}

TEST_F(Texts, LargeNumbersAreShortened) {
    // The padded column keeps three digits: 1.50K, 12.0K, 123K. The unit is chosen before
    // rounding, so 999,999 becomes 1000K and not 1M. Above the millions the table has no row, and
    // a power in steps of three is written instead. Negative numbers are not shortened.
    const std::tuple<double, std::string_view, std::string_view> cases[] = {
        {0, "0", "N/A"},
        {999, "999", "999"},
        {1000, "1K", "1.00K"},
        {1500, "1.5K", "1.50K"},
        {12'000, "12K", "12.0K"},
        {123'000, "123K", "123K"},
        {999'999, "1000K", "1000K"},
        {2e6, "2M", "2.00M"},
        {5e9, "5e9", "5.00e9"},
        {-5000, "-5000", "-5000"},
        {Largest, "179.77e306", "179.77e306"},
        {INFINITY, "Infinity", "Infinity"},
        {NAN, "NaN", "NaN"},
    };
    for (const auto& [value, plain, padded] : cases) {
        EXPECT_EQ(PrettyPrint::ToFormattedString(value), plain);
        EXPECT_EQ(PrettyPrint::ToFormattedString(value, "0.##", {.PrintNa = true, .PrintZero = true}), padded);
    }
    // The fraction is cut and not rounded, so 1.999 thousand gives 1K.
    EXPECT_EQ(PrettyPrint::ToFormattedRoundedString(1999), "1K");
    EXPECT_EQ(PrettyPrint::ToFormattedStringToSpace(1'234'567, " "), "1 234 567");
    EXPECT_EQ(PrettyPrint::ToFormattedStringToSpace(-123'456), "-123,456");
    // Zero gives an empty text here, whereas ToCountString writes "0".
    EXPECT_EQ(PrettyPrint::ToFormattedStringToSpace(0), "");
}

TEST_F(Texts, EveryNumberUsesTheLanguagesMarks) {
    localization.OnChangeLocalize.Add(this, [] { PrettyPrint::UpdateLocalization(); });
    const std::tuple<Language, std::string_view, std::string_view, std::string_view, std::string_view> cases[] = {
        {Language::English, "48.6K", "7,500", "x1.25", "0"},
        {Language::Russian, "48,6К", "7\u00a0500", "x1,25", "0"},
        // A language without rows of its own reads English's.
        {Language::Deutsch, "48.6K", "7,500", "x1.25", "0"},
    };
    for (const auto& [language, shortened, count, multiplier, zero] : cases) {
        localization.SetLanguage(language);
        EXPECT_EQ(PrettyPrint::ToFormattedString(48'600), shortened);
        // The half is rounded up to 7500 before the group mark goes in.
        EXPECT_EQ(PrettyPrint::ToCountString(7499.5), count);
        EXPECT_EQ(PrettyPrint::ToMultiplierString(1.25), multiplier);
        EXPECT_EQ(PrettyPrint::ToCountString(0), zero);
    }
    localization.SetLanguage(Language::Russian);
    EXPECT_EQ(PrettyPrint::ToCountString(-1'234'567), "-1\u00a0234\u00a0567");
    EXPECT_EQ(PrettyPrint::ToDecimalString(2.5, "F1"), "2,5");
}

TEST_F(Texts, PercentagesRoundHalfToEven) {
    // 0.125 is exact in binary, so this is a true half, 12.5, and goes to the even 12.
    EXPECT_EQ(PrettyPrint::ToPercentageString(0.125f), "12%");
    // A delta is the distance from 1, here -20 percent; the sign is shown just when CanBeNegative
    // allows it.
    EXPECT_EQ(PrettyPrint::ToPercentageString(0.8f, {.IsDelta = true}), "20%");
    EXPECT_EQ(PrettyPrint::ToPercentageString(0.8f, {.IsDelta = true, .CanBeNegative = true}), "-20%");
}

TEST_F(Texts, DurationsStartAtTheirLargestUnitAndANegativeOneIsNone) {
    // The first number of the style limits how many units are shown, and 0 sets no limit. 3725
    // seconds are 1 h 2 min 5 s, so a limit of 2 drops the seconds. 59.2 is rounded up to 60 and
    // turns into a full minute. 86,405 keeps the zero hours and minutes between its day and its
    // seconds.
    const std::tuple<double, TimeStyle, std::string_view> cases[] = {
        {3725, {3, true, false}, "01:02:05"},
        {3725, {2}, "01h 02m"},
        {90'061, {2}, "1d 01h"},
        {59.2, {3}, "01m 00s"},
        {0, {}, "00s"},
        {3600, {3, true, false}, "01:00:00"},
        {86'405, {0, false}, "1d 0h 0m 5s"},
        {-86'340, {2}, "00s"},
        {-3540, {3, true, false}, "00"},
    };
    for (const auto& [seconds, style, text] : cases)
        EXPECT_EQ(PrettyPrint::ToTimeStr(seconds, style), text);
}

} // namespace
} // namespace tillside
