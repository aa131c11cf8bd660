/*
 * Turns tagged text into spans, each holding decoded characters of one style or one inline sprite.
 * The parser goes from tag to tag: it adds the plain text before a tag in the style so far, then
 * lets the tag change that style or add a sprite. Fills and sizes that a tag replaces wait on
 * stacks for the closing tag. The UTF-8 decoder also serves text without tags.
 */
#include "engine/text/markup.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

#include <bit>
#include <utility>

namespace tillside {
namespace {

constexpr char32_t ReplacementCharacter = 0xfffd;

constexpr std::pair<std::string_view, uint32_t> NamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000ff}, {"green", 0x00ff00}, {"orange", 0xff8000},
    {"purple", 0xa020f0}, {"red", 0xff0000},  {"white", 0xffffff}, {"yellow", 0xffeb04}};

std::optional<Color> ParseTagColor(std::string_view text) {
    for (const auto& [name, rgb] : NamedColors) {
        if (text == name)
            return Color::FromRgb(rgb);
    }
    return Color::Parse(text);
}

std::string_view Unquote(std::string_view text) {
    // The size check keeps a lone quote from counting as both the start and the end.
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

class MarkupParser {
public:
    std::vector<TextSpan> Parse(std::string_view text) {
        size_t plainStart = 0;
        for (size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
            const size_t close = text.find_first_of("<>", open + 1);
            // A second opening bracket before any closing one makes the first plain text, and the
            // search goes on from the second.
            if (close == std::string_view::npos || text[close] != '>')
                continue;
            // This comes before the tag is applied, since the text ahead of it still has the old
            // style.
            AddPlain(text.substr(plainStart, open - plainStart));
            // A refused tag becomes the head of the next plain piece, so it shows as written.
            plainStart = ApplyTag(ToLower(text.substr(open + 1, close - open - 1))) ? close + 1 : open;
        }
        AddPlain(text.substr(plainStart));
        return std::move(_spans);
    }

private:
    void AddPlain(std::string_view text) {
        if (!text.empty())
            _spans.push_back({.Style = _style, .Characters = DecodeUtf8(text)});
    }

    bool ApplyTag(std::string_view tag) {
        if (tag == "/color")
            return Restore(_style.Fill, _outerFills);
        if (tag == "/size")
            return Restore(_style.Size, _outerSizes);
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos)
            return false;
        const std::string_view name = Trim(tag.substr(0, equals));
        const std::string_view value = Unquote(Trim(tag.substr(equals + 1)));
        if (name == "sprite name")
            return AddSprite(value);
        if (name == "color")
            return SetColor(value);
        if (name == "alpha")
            return SetAlpha(value);
        return name == "size" && SetSize(value);
    }

    bool AddSprite(std::string_view name) {
        _spans.push_back({.Style = _style, .SpriteName = std::string(name)});
        return true;
    }

    // A colour brings its own opacity.
    bool SetColor(std::string_view value) {
        const std::optional<Color> color = ParseTagColor(value);
        if (!color)
            return false;
        _outerFills.push_back(std::exchange(_style.Fill, color));
        _style.Alpha = color->A;
        return true;
    }

    bool SetAlpha(std::string_view value) {
        // "#80" becomes "#00000080"; only the opacity of the parsed colour is used, and the fill
        // stays.
        const std::optional<Color> color = Color::Parse(ReplaceAll(std::string(value), "#", "#000000"));
        if (color)
            _style.Alpha = color->A;
        return color.has_value();
    }

    bool SetSize(std::string_view value) {
        const std::optional<float> size = ParseNumber<float>(value);
        if (!size || *size <= 0)
            return false;
        _outerSizes.push_back(std::exchange(_style.Size, size));
        return true;
    }

    template <class T>
    static bool Restore(T& value, std::vector<T>& outer) {
        // A closing tag with nothing to close still counts as applied: it vanishes and changes
        // nothing.
        if (!outer.empty()) {
            value = outer.back();
            outer.pop_back();
        }
        return true;
    }

    std::vector<TextSpan> _spans;
    TextStyle _style;
    std::vector<std::optional<Color>> _outerFills;
    std::vector<std::optional<float>> _outerSizes;
};

// The text must not be empty. At least one byte is taken from it, which is what ends the loop in
// DecodeUtf8.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return ReplacementCharacter;
    // For the bytes 0xc3 0xa9 the length is 2 and the mask 0x1f, which leaves 3; then 3 << 6 |
    // 0x29 gives 0xe9.
    char32_t character = lead & (0x7fU >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that doesn't continue the sequence is left to start the next character, so no
        // letter is swallowed.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return ReplacementCharacter;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Overlong forms, halves of UTF-16 pairs and what lies beyond Unicode are malformed too.
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < Least[length] || character > 0x10ffff || (character >= 0xd800 && character <= 0xdfff))
        return ReplacementCharacter;
    return character;
}

} // namespace

Color TextStyle::Over(Color underlay) const {
    // Without a fill, Alpha has no effect. With a red fill and an Alpha of 0.5, a white underlay
    // gives the pink halfway between.
    return Fill ? Lerp(underlay, Fill->WithAlpha(underlay.A), Alpha) : underlay;
}

std::vector<TextSpan> ParseMarkup(std::string_view text) {
    return MarkupParser().Parse(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters.push_back(TakeCharacter(text));
    return characters;
}

} // namespace tillside
