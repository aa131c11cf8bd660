#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// Where an event stands for the player.
ENUM(EventStatus, NoEvent = 0, EventIsRunning = 1, EventFinished = 2, AfterEventAwait = 3);

} // namespace tillside
