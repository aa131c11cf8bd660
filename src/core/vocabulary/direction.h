#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// A side of the screen, or a way to move towards it.
ENUM(Direction, None = 0, Up = 1, Right = 2, Down = 3, Left = 4);

} // namespace tillside
