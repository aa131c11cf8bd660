/*
 * Parses a hexadecimal colour, giving nothing for a wrong length, a missing '#' or a stray
 * character.
 */
#include "engine/base/color.h"

#include <charconv>

namespace tillside {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size()))
        return std::nullopt;
    uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // "#ff000080" splits into the colour 0xff0000 and the opacity 0x80, which is 128 / 255 or
    // about 0.5.
    return hasAlpha ? FromRgb(bits >> 8).WithAlpha(static_cast<float>(bits & 0xff) / 255) : FromRgb(bits);
}

} // namespace tillside
