#pragma once

#include "engine/platform/clock.h"

namespace tillside {

// The server's idea of the date, which a test can set apart from the device's.
class ServerClock {
public:
    explicit ServerClock(const IClock& device) : _device(device) {}

    DateTime Now() const { return _device.UtcNow() + _lead; }
    void Move(TimeSpan span) { _lead += span; }

private:
    const IClock& _device;
    TimeSpan _lead;
};

} // namespace tillside
