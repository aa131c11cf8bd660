#pragma once

#include <limits>
#include <optional>
#include <string_view>

namespace tillside {

// The one cast from a real number to an integer: towards zero, saturating, NaN giving 0.
template <class Integer = int>
constexpr Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value)
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(value);
}

// A half goes to the even neighbour.
int RoundToInt(double value);

// The whole text as a finite decimal number, whatever the locale. Surrounding spaces and a leading "+" are allowed.
// T is int, long, float or double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

// Not clamped: `t` outside 0..1 overshoots.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

constexpr float Radians(float degrees) {
    return degrees * (3.14159265358979f / 180);
}

} // namespace tillside
