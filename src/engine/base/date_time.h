#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tillside {

// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    // Fractions round to the nearest tick. Absurd lengths saturate, and NaN is no time at all.
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    // The whole length in one unit.
    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalDays() const { return In(TicksPerDay); }

    // The parts of "2 days, 3:04:05.006"; each has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks % TicksPerDay / TicksPerHour); }
    constexpr int Minutes() const { return static_cast<int>(_ticks % TicksPerHour / TicksPerMinute); }
    constexpr int Seconds() const { return static_cast<int>(_ticks % TicksPerMinute / TicksPerSecond); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks % TicksPerSecond / TicksPerMillisecond); }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    constexpr double In(std::int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    std::int64_t _ticks = 0;
};

// An instant in UTC between the years 1 and 9999, counted in ticks of 100 ns. The default is the earliest one.
// Instants come from saves and servers, so whatever would leave the range stops at its end.
class DateTime {
public:
    constexpr DateTime() = default;

    static DateTime Max();
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    // Gives nothing for a day or a time that the calendar doesn't have.
    static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0);

    // "2025-03-01T18:00:00Z". The time, its seconds, their fraction and the zone are optional; no zone means UTC.
    static std::optional<DateTime> ParseIso8601(std::string_view text);
    // "Sat, 01 Mar 2025 18:00:00 GMT", exactly.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);
    // The inverse of Format: the whole text must fit the pattern.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    // The pattern knows yyyy, MMM, MM, ddd, dd, HH, mm, ss and fff. Anything else, and 'quoted text', stands as it is.
    std::string Format(std::string_view pattern) const;
    // "2025-03-01T18:00:00Z".
    std::string ToIso8601() const;
    std::string ToHttpDate() const;
    std::int64_t ToUnixSeconds() const;
    constexpr std::int64_t Ticks() const { return _ticks; }

    // The calendar. Months and days count from 1, and Sunday is day 0 of the week.
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfWeek() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    // The midnight that began this day.
    constexpr DateTime Date() const { return DateTime(_ticks - TimeOfDay().Ticks()); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr TimeSpan operator-(DateTime earlier) const { return TimeSpan::FromTicks(_ticks - earlier._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}

    std::int64_t _ticks = 0;
};

} // namespace tillside
