#pragma once

#include "engine/base/date_time.h"
#include "engine/base/object.h"

#include <atomic>

namespace tillside {

// The device's time. It may be read from any thread.
class IClock : public virtual Object {
public:
    // The date, which jumps when the player sets it.
    virtual DateTime UtcNow() const = 0;
    // Seconds since some moment in the past; they never jump or run backwards.
    virtual double MonotonicSeconds() const = 0;
};

// The operating system's clock.
class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    double MonotonicSeconds() const override;
};

// A clock that moves only when it is told to.
class VirtualClock final : public IClock {
public:
    // Starts at noon on Monday, 3 March 2025, unless told otherwise.
    VirtualClock();
    explicit VirtualClock(DateTime start) : _now(start) {}

    DateTime UtcNow() const override { return _now; }
    double MonotonicSeconds() const override { return _elapsed.load().TotalSeconds(); }

    // Lets time pass.
    void Advance(TimeSpan span);
    // Changes the date alone, as a player does in the system's settings.
    void SetUtcNow(DateTime now) { _now = now; }

private:
    std::atomic<DateTime> _now;
    std::atomic<TimeSpan> _elapsed;
};

} // namespace tillside
