#pragma once

#include "ui/windows/window_params.h"

#include <optional>

namespace tillside {

// The event that the event window shows; without one, the event that the schedule puts forward.
struct EventWindowParams {
    std::optional<int> EventId;
};

class EventWindow;
WINDOW_PARAMS(EventWindow, EventWindowParams);

} // namespace tillside
