// Tagged text, as the tables' texts and translations carry it: <color=red>, <size=40>, <sprite name="coin">.

#include "engine/base/error.h"
#include "engine/text/markup.h"
#include "fuzz.h"

#include <cmath>

using namespace tillside;

namespace {

// Surrogates, 0xd800 to 0xdfff, are halves of UTF-16 pairs and no characters by themselves.
bool IsScalarValue(char32_t character) {
    return character <= 0x10ffff && (character < 0xd800 || character > 0xdfff);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    // The whole input is text here, with no byte set aside for a choice, so size is the count of
    // bytes compared below.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t characters = 0;
    for (const TextSpan& span : ParseMarkup(text)) {
        characters += span.Characters.size();
        for (const char32_t character : span.Characters)
            fuzz::Require(IsScalarValue(character), "what is decoded is a character of Unicode");
        // A span without a size passes. Infinity is greater than 0, so it needs the check of its
        // own.
        fuzz::Require(!span.Style.Size || (std::isfinite(*span.Style.Size) && *span.Style.Size > 0),
                      "a size is a positive number");
        fuzz::Require(std::isfinite(span.Style.Alpha) && span.Style.Alpha >= 0 && span.Style.Alpha <= 1,
                      "an alpha lies between 0 and 1");
    }
    // Decoding can only shrink the count: "é" is two bytes and one character.
    fuzz::Require(characters <= size, "no byte becomes two characters");
    for (const char32_t character : DecodeUtf8(text))
        fuzz::Require(IsScalarValue(character), "what is decoded is a character of Unicode");
    return 0;
}
