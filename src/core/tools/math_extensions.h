#pragma once

#include <algorithm>
#include <cmath>

namespace tillside {

// -1 below zero, and 1 from zero on.
constexpr float Positiveness(float value) {
    return value < 0 ? -1 : 1;
}

template <class Number>
constexpr bool SamePositiveness(Number a, Number b) {
    return (a < 0) == (b < 0);
}

// These keep a value within `range` of zero, on either side.
constexpr float ClampRange(float value, float range) {
    return std::min(std::max(value, -range), range);
}

constexpr float IncInRange(float value, float delta, float range) {
    return ClampRange(value + delta, range);
}

// Whether they differ by less than `precision`.
inline bool EqualTo(float a, float b, float precision) {
    return std::abs(a - b) < precision;
}

} // namespace tillside
