/*
 * Reads the device's time through the C++ and POSIX clocks, and moves the virtual clock by hand.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <ctime>

namespace tillside {

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixSeconds(0) + TimeSpan::FromTicks(sinceEpoch.count());
}

double SystemClock::MonotonicSeconds() const {
    // Unlike the steady clock, this one goes on while the machine sleeps.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // 5 seconds and 250,000,000 nanoseconds give 5.25.
    return std::chrono::duration<double>(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec))
        .count();
}

VirtualClock::VirtualClock() : VirtualClock(DateTime::FromCalendar(2025, 3, 3, 12).value()) {}

void VirtualClock::Advance(TimeSpan span) {
    // Both move by the same span, while SetUtcNow touches the date alone, so a changed date leaves
    // MonotonicSeconds as it was.
    _now = _now.load() + span;
    _elapsed = _elapsed.load() + span;
}

} // namespace tillside
