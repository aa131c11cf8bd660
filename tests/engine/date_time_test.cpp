/*
 * Checks that times convert to and from Unix seconds, ISO 8601 and HTTP dates, stay within their
 * range, and that malformed text is refused.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include <limits>

namespace tillside {
namespace {

TEST(DateTime, CountsUnixSecondsAcrossTheWholeCalendar) {
    // Both ends of the range, the second before 1970, and two centuries that differ: 2000 has a 29
    // February, 2100 does not.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-62'135'596'800, "0001-01-01T00:00:00Z"}, {-1, "1969-12-31T23:59:59Z"},
        {951'782'400, "2000-02-29T00:00:00Z"},     {4'107'542'400, "2100-03-01T00:00:00Z"},
        {253'402'300'799, "9999-12-31T23:59:59Z"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(DateTime::FromUnixSeconds(seconds).ToIso8601(), text);
        EXPECT_EQ(DateTime::ParseIso8601(text).value().ToUnixSeconds(), seconds);
    }
}

TEST(DateTime, StopsAtTheEndsOfItsRange) {
    // Whatever would leave the range stops at its nearer end, the lower one being a default
    // DateTime. A span made from NaN is zero.
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::min()), DateTime());
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()).Year(), 9999);
    EXPECT_EQ(DateTime() - TimeSpan::FromDays(1), DateTime());
    EXPECT_EQ(DateTime::Max() + TimeSpan::FromSeconds(1e300), DateTime::Max());
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan());
}

TEST(DateTime, ReadsTheFormsOfIso8601) {
    // An offset is taken off to give UTC: 01:00 at +02:30 is 22:30 the day before. Digits past the
    // milliseconds are cut.
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-01", "2025-03-01 00:00:00.000"},
        {"2025-03-01 18:30", "2025-03-01 18:30:00.000"},
        {"2025-03-01T18:30:05.123456789012Z", "2025-03-01 18:30:05.123"},
        {"2025-03-01T01:00:00+02:30", "2025-02-28 22:30:00.000"},
        {"2025-03-01T23:00:00-0100", "2025-03-02 00:00:00.000"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateTime::ParseIso8601(text).value().Format("yyyy-MM-dd HH:mm:ss.fff"), expected);
    // Near misses: a day that its year lacks, hour 24, a point without digits, text after the Z.
    for (const char* text : {"", "2025-02-29", "2025-3-1", "0000-01-01", "2025-03-01T24:00:00Z",
                             "2025-03-01T10:00:00.Z", "2025-03-01T10:00:00Zx", "2025-03-01T10:00:00+25:00"})
        EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
}

TEST(DateTime, ReadsAndWritesHttpDates) {
    const DateTime time = DateTime::FromCalendar(2025, 3, 1, 18, 4, 5).value();
    EXPECT_EQ(time.ToHttpDate(), "Sat, 01 Mar 2025 18:04:05 GMT");
    EXPECT_EQ(DateTime::ParseHttpDate("Sat, 01 Mar 2025 18:04:05 GMT"), time);
    // The weekday must fit the date, which was a Saturday, and the zone must be there.
    EXPECT_FALSE(DateTime::ParseHttpDate("Sun, 01 Mar 2025 18:04:05 GMT"));
    EXPECT_FALSE(DateTime::ParseHttpDate("Sat, 01 Mar 2025 18:04:05"));
}

} // namespace
} // namespace tillside
