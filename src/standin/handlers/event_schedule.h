#pragma once

#include "engine/base/date_time.h"

#include <string>
#include <string_view>
#include <vector>

namespace tillside {

// An event as the schedule file gives it: when it starts and how long it lasts, from the stand-in's first start.
struct ScheduledEvent {
    std::string Name;
    TimeSpan Start;
    TimeSpan Length;
};

// Reads {"events": [{"name", "start_minutes", "length_minutes"}]}. Throws Error for anything else.
std::vector<ScheduledEvent> ReadSchedule(std::string_view json);

} // namespace tillside
