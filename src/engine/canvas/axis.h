#pragma once

#include "engine/base/geometry.h"

#include <array>

namespace tillside {

enum class Axis { X, Y };

constexpr std::array BothAxes{Axis::X, Axis::Y};

// A vector's coordinate on one axis.
constexpr float Along(Axis axis, Vec2 vector) {
    return axis == Axis::X ? vector.X : vector.Y;
}

// The vector with that coordinate replaced.
constexpr Vec2 With(Axis axis, Vec2 vector, float value) {
    return axis == Axis::X ? Vec2{value, vector.Y} : Vec2{vector.X, value};
}

} // namespace tillside
