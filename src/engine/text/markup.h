#pragma once

#include "engine/base/color.h"

#include <string>
#include <vector>

namespace tillside {

// What the tags before a piece of text have set. What they haven't is the label's own.
struct TextStyle {
    std::optional<Color> Fill;
    // How much of that fill covers the underlay, which is opaque and of the label's colour.
    float Alpha = 1;
    std::optional<float> Size;

    Color Over(Color underlay) const;
};

// Characters of one style, or one inline sprite.
struct TextSpan {
    TextStyle Style;
    std::u32string Characters;
    // In lower case.
    std::string SpriteName;
};

// What is not a well-formed tag stays as it is written.
std::vector<TextSpan> ParseMarkup(std::string_view text);

// A malformed byte becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);

} // namespace tillside
