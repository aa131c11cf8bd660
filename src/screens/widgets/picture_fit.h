#pragma once

#include "engine/base/geometry.h"
#include "engine/canvas/axis.h"

namespace tillside {

enum class Overflow { Prevent, Allow };

// The size of a picture that spans its frame along `leading` and keeps its shape. Where it then falls short of the
// frame on the other axis and may overflow, it grows by that shortfall over its ratio of width to height.
Vec2 FitPicture(Vec2 picture, Vec2 frame, Axis leading, Overflow overflow);

} // namespace tillside
