#pragma once

#include "engine/base/geometry.h"
#include "engine/data/reflect.h"

namespace tillside {

// One of the nine places in a rectangle.
ENUM(Align, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

// The place as fractions of the rectangle's width and height.
constexpr Vec2 Fractions(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

} // namespace tillside
