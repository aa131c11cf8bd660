#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

namespace tillside {

// -1 below zero, and 1 from zero on.
constexpr float Positiveness(float value) {
    return value < 0 ? -1 : 1;
}

template <class Number>
constexpr bool SamePositiveness(Number a, Number b) {
    return (a < 0) == (b < 0);
}

// The maximum is tested first, so bounds that cross give the maximum, where std::clamp has no answer.
template <std::floating_point Number>
constexpr Number Clamp(Number value, Number min, Number max) {
    if (value > max)
        return max;
    return value < min ? min : value;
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
