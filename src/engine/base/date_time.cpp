#include "engine/base/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <span>

namespace tillside {
namespace {

constexpr int LastYear = 9999;
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t DaysInRange = 3'652'059;
constexpr std::int64_t MaxTicks = DaysInRange * TimeSpan::TicksPerDay - 1;
constexpr std::int64_t SecondsBeforeUnixEpoch = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay / TimeSpan::TicksPerSecond;

constexpr std::string_view IsoPattern = "yyyy-MM-ddTHH:mm:ssZ";
constexpr std::string_view HttpPattern = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
constexpr std::array<std::string_view, 7> DayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// No span is longer than the calendar, so the sum of two cannot overflow.
TimeSpan SpanOf(double count, std::int64_t unit) {
    constexpr auto Longest = static_cast<double>(MaxTicks);
    const double ticks = count * static_cast<double>(unit);
    return TimeSpan::FromTicks(std::isnan(ticks) ? 0 : std::llround(std::clamp(ticks, -Longest, Longest)));
}

std::chrono::sys_days DayOf(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.Ticks() / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

// An instant taken apart, as a pattern sees it. The day of the week is -1 where a text doesn't name it.
struct Parts {
    int Year = 1, Month = 1, Day = 1, DayOfWeek = -1, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

// A pattern's placeholder: as many digits as it has letters, or one of its names.
struct Placeholder {
    std::string_view Letters;
    int Parts::* Part;
    std::span<const std::string_view> Names = {};
    int FirstName = 0;
};

constexpr std::array Placeholders{
    Placeholder{"yyyy", &Parts::Year},       Placeholder{"MMM", &Parts::Month, MonthNames, 1},
    Placeholder{"MM", &Parts::Month},        Placeholder{"ddd", &Parts::DayOfWeek, DayNames},
    Placeholder{"dd", &Parts::Day},          Placeholder{"HH", &Parts::Hour},
    Placeholder{"mm", &Parts::Minute},       Placeholder{"ss", &Parts::Second},
    Placeholder{"fff", &Parts::Millisecond},
};

template <class OnPlaceholder, class OnLiteral>
void WalkPattern(std::string_view pattern, OnPlaceholder onPlaceholder, OnLiteral onLiteral) {
    bool quoted = false;
    while (!pattern.empty()) {
        const auto* found = std::find_if(Placeholders.begin(), Placeholders.end(),
                                         [&](const Placeholder& each) { return pattern.starts_with(each.Letters); });
        if (!quoted && found != Placeholders.end()) {
            onPlaceholder(*found);
            pattern.remove_prefix(found->Letters.size());
            continue;
        }
        if (pattern.front() == '\'')
            quoted = !quoted;
        else
            onLiteral(pattern.front());
        pattern.remove_prefix(1);
    }
}

// Reads a text from the front and remembers whether everything asked of it was there.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Succeeded() const { return !_failed && _rest.empty(); }
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    bool Take(char wanted) {
        const bool found = _rest.starts_with(wanted);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void Expect(char wanted) { _failed |= !Take(wanted); }

    int Digits(std::size_t count) {
        int value = 0;
        for (; count > 0 && AtDigit(); --count, _rest.remove_prefix(1))
            value = value * 10 + (_rest.front() - '0');
        _failed |= count > 0;
        return value;
    }

    int IndexAmong(std::span<const std::string_view> names) {
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (_rest.starts_with(names[index])) {
                _rest.remove_prefix(names[index].size());
                return static_cast<int>(index);
            }
        }
        _failed = true;
        return 0;
    }

    void Read(std::string_view pattern, Parts& parts) {
        WalkPattern(
            pattern,
            [&](const Placeholder& field) {
                parts.*field.Part =
                    field.Names.empty() ? Digits(field.Letters.size()) : field.FirstName + IndexAmong(field.Names);
            },
            [&](char literal) { Expect(literal); });
    }

    TimeSpan FractionOfSecond() {
        std::int64_t ticks = 0;
        std::int64_t place = TimeSpan::TicksPerSecond;
        do {
            place /= 10;
            ticks += place * Digits(1);
        } while (AtDigit());
        return TimeSpan::FromTicks(ticks);
    }

    TimeSpan ZoneOffset() {
        const bool behind = Take('-');
        if (!behind && !Take('+')) {
            Take('Z');
            return {};
        }
        const int hours = Digits(2);
        const int minutes = Take(':') || AtDigit() ? Digits(2) : 0;
        _failed |= hours >= 24 || minutes >= 60;
        const TimeSpan offset = TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes);
        return behind ? -offset : offset;
    }

private:
    std::string_view _rest;
    bool _failed = false;
};

std::optional<DateTime> Assemble(const Parts& parts, TimeSpan extra) {
    const auto time =
        DateTime::FromCalendar(parts.Year, parts.Month, parts.Day, parts.Hour, parts.Minute, parts.Second);
    if (!time || (parts.DayOfWeek >= 0 && parts.DayOfWeek != time->DayOfWeek()))
        return std::nullopt;
    return *time + extra;
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return SpanOf(milliseconds, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SpanOf(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SpanOf(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return SpanOf(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double days) {
    return SpanOf(days, TicksPerDay);
}

DateTime DateTime::Max() {
    return DateTime(MaxTicks);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, MaxTicks));
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    const std::int64_t inRange = std::clamp(seconds, -SecondsBeforeUnixEpoch, Max().ToUnixSeconds());
    return DateTime((inRange + SecondsBeforeUnixEpoch) * TimeSpan::TicksPerSecond);
}

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    if (!within(year, 1, LastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch;
    return DateTime(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    Scanner scanner(text);
    Parts parts;
    TimeSpan extra;
    scanner.Read("yyyy-MM-dd", parts);
    if (scanner.Take('T') || scanner.Take(' ')) {
        scanner.Read("HH:mm", parts);
        if (scanner.Take(':')) {
            scanner.Read("ss", parts);
            if (scanner.Take('.'))
                extra = scanner.FractionOfSecond();
        }
        extra -= scanner.ZoneOffset();
    }
    return scanner.Succeeded() ? Assemble(parts, extra) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    return ParseExact(text, HttpPattern);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    Scanner scanner(text);
    Parts parts;
    scanner.Read(pattern, parts);
    return scanner.Succeeded() ? Assemble(parts, TimeSpan::FromMilliseconds(parts.Millisecond)) : std::nullopt;
}

std::string DateTime::Format(std::string_view pattern) const {
    const Parts parts{Year(), Month(), Day(), DayOfWeek(), Hour(), Minute(), Second(), TimeOfDay().Milliseconds()};
    std::string text;
    WalkPattern(
        pattern,
        [&](const Placeholder& field) {
            const int value = parts.*field.Part;
            if (field.Names.empty()) {
                const std::string digits = std::to_string(value);
                text.append(field.Letters.size() - digits.size(), '0').append(digits);
            } else {
                text += field.Names[static_cast<std::size_t>(value - field.FirstName)];
            }
        },
        [&](char literal) { text += literal; });
    return text;
}

std::string DateTime::ToIso8601() const {
    return Format(IsoPattern);
}
std::string DateTime::ToHttpDate() const {
    return Format(HttpPattern);
}
std::int64_t DateTime::ToUnixSeconds() const {
    return _ticks / TimeSpan::TicksPerSecond - SecondsBeforeUnixEpoch;
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day(DayOf(*this)).year());
}
int DateTime::Month() const {
    return static_cast<int>(unsigned{std::chrono::year_month_day(DayOf(*this)).month()});
}
int DateTime::Day() const {
    return static_cast<int>(unsigned{std::chrono::year_month_day(DayOf(*this)).day()});
}
int DateTime::DayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks(_ticks + std::clamp(span.Ticks(), -MaxTicks, MaxTicks));
}

} // namespace tillside
