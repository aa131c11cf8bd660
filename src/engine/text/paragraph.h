#pragma once

#include "engine/graphics/sprite.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

#include <span>

namespace tillside {

class Typeface;

// A letter, a blank or an inline sprite, measured before any shrinking.
struct Glyph {
    char32_t Character = 0;
    // A letter has a face, and an inline sprite has a picture.
    const Typeface* Face = nullptr;
    uint32_t Index = 0;
    // A letter's ink, in ems from its origin.
    Rect Ink;
    Sprite Picture;
    TextStyle Style;
    float Size = 0;
    float Advance = 0;
    Vec2 Offset;
    // Where the pen stands on the baseline, once arranged.
    Vec2 Position;

    // Where an inline sprite is drawn, from the pen.
    Rect GetPictureRect() const;
};

// A shaped text, and its arrangement in lines within a box.
class Paragraph {
public:
    Paragraph(const std::vector<TextSpan>& spans, Font font, float fontSize, float outline);

    // A side of the box that is zero sets no limit.
    struct Fit {
        float Scale = 1;
        Vec2 Size;
    };
    Fit Measure(Vec2 box, bool wrap) const;
    // Positions the glyphs, in units that the scale it gives turns into those of `box`.
    float Arrange(const Rect& box, bool wrap, Vec2 alignment);

    std::span<const Glyph> GetGlyphs() const { return _glyphs; }

private:
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;
        float FontSize = 0;
    };
    struct Block {
        std::vector<Line> Lines;
        float Scale = 1;
        Vec2 Size;
    };

    void AddCharacters(const TextSpan& span, Font font);
    void AddRun(std::u32string_view run, const Typeface& face, const TextStyle& style);
    void AddSprite(const TextSpan& span);

    Block FitInto(Vec2 box, bool wrap) const;
    Block BreakLines(float width, float scale) const;
    size_t FindLineEnd(size_t begin, float width, bool splitWords) const;
    Line MeasureLine(size_t begin, size_t end) const;

    std::vector<Glyph> _glyphs;
    float _fontSize;
    float _outline;
};

} // namespace tillside
