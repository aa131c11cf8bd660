#pragma once

#include "engine/base/task.h"

namespace tillside {

// Never completes. For work that must not go on, once the player has been shown a window that restarts the game.
[[nodiscard]] inline Task<> Halt() {
    return TaskSource<>().GetTask();
}

} // namespace tillside
