/*
 * A colour value of four floats with arithmetic by channel, usable in constant expressions apart
 * from parsing and comparison.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tillside {

// Red, green, blue and opacity, each from 0 to 1. White by default, which tints nothing.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xff8000 gives red 1, green 128 / 255 and blue 0. Bits above the lowest 24 are ignored, and
    // the result is opaque.
    static constexpr Color FromRgb(uint32_t rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }
    // "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    // None of these operators clamps, and all of them include opacity: White() + White() has 2 in
    // every channel, and White() * 0.5f is also half transparent.
    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

} // namespace tillside
