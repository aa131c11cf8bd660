#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// The template that a live event is built on. An event of type None cannot be entered.
ENUM(EventType, None = 0, Event1 = 1, Event2 = 2, Event3 = 3);

} // namespace tillside
