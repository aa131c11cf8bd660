#pragma once

#include "engine/base/geometry.h"
#include "engine/canvas/axis.h"

namespace tillside {

enum class Overflow { Prevent, Allow };

// The size of a picture that spans its frame along `leading` and keeps its shape. Where it then falls short of the
// frame on the other axis and may overflow, it grows by that shortfall over its ratio of width to height.
Vec2 FitPicture(Vec2 picture, Vec2 frame, Axis leading, Overflow overflow);

class Image;

// Centres the image in a frame of that size and fits it to its sprite: a tall picture spans the frame's width unless
// the height is forced to lead. An image without a sprite is left as it is.
void FitImage(Image& image, Vec2 frame, bool forceHeightControl, Overflow overflow);

} // namespace tillside
