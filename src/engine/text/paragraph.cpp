/*
 * Shapes styled spans into a flat list of glyphs, then breaks that list into lines and shrinks
 * them to fit a box. The constructor measures each glyph once, at full size; fitting never changes
 * those measures, but divides the box by the scale instead. Measure and Arrange share the same
 * fitting, so a measured size agrees with the later arrangement. Only Arrange writes to the
 * glyphs, and only their positions, which the caller must multiply by the returned scale.
 */
#include "engine/text/paragraph.h"

#include "engine/base/log.h"
#include "engine/text/typeface.h"

#include <algorithm>
#include <limits>

namespace tillside {
namespace {

// In ems. The baseline is placed so that capitals and digits stand in the middle of their line.
constexpr float LineHeight = 1.2f;
constexpr float CapitalHeight = 0.72f;
// This is 0.96, so the middle of a capital lies 0.96 - 0.36 = 0.6 below the line's top, half of
// its height.
constexpr float Ascent = (LineHeight + CapitalHeight) / 2;
constexpr float SpriteHeight = 1.2f;
constexpr float SpriteGap = 0.08f;

// A word that is too long shrinks the text this far, and is split after that.
constexpr float SplitWordsBelow = 0.6f;
constexpr int ShrinkSteps = 8;
// A box of the preferred size must fit in spite of rounding.
constexpr float Slack = 0.05f;
constexpr float NoLimit = std::numeric_limits<float>::infinity();

bool IsBlank(char32_t character) {
    // Inline sprites have the character 0, so leaving it out keeps a sprite at a line's end from
    // being dropped from the width.
    return character <= U' ' && character != 0;
}

float LimitOf(float side) {
    return side > 0 ? side + Slack : NoLimit;
}

} // namespace

Rect Glyph::GetPictureRect() const {
    // Keeps the picture's proportions: 64 by 32 at size 10 becomes 24 by 12, from -2.4 to 9.6
    // around the baseline, which fills the line.
    const Vec2 size = Picture.GetSize() * (SpriteHeight * Size / Picture.GetSize().Y);
    return Rect::Around({size.X / 2 + SpriteGap * Size, CapitalHeight * Size / 2}, size);
}

Paragraph::Paragraph(const std::vector<TextSpan>& spans, Font font, float fontSize, float outline)
    : _fontSize(fontSize), _outline(outline) {
    for (const TextSpan& span : spans) {
        if (span.SpriteName.empty())
            AddCharacters(span, font);
        else
            AddSprite(span);
    }
}

void Paragraph::AddCharacters(const TextSpan& span, Font font) {
    std::u32string_view rest = span.Characters;
    while (!rest.empty()) {
        size_t length = 1;
        if (rest.front() == U'\t') {
            AddRun(U" ", Typeface::For(font, U' '), span.Style);
        } else if (rest.front() < U' ') {
            // A control character gets no face and no advance. It stays in the list because a
            // newline ends a line there, and its size gives an empty line its height.
            _glyphs.push_back({.Character = rest.front(), .Size = span.Style.Size.value_or(_fontSize)});
        } else {
            const Typeface& face = Typeface::For(font, rest.front());
            // Neighbours with the same face are shaped in one call; a control character or another
            // face ends the run.
            while (length < rest.size() && rest[length] >= U' ' && &Typeface::For(font, rest[length]) == &face)
                ++length;
            AddRun(rest.substr(0, length), face, span.Style);
        }
        rest.remove_prefix(length);
    }
}

void Paragraph::AddRun(std::u32string_view run, const Typeface& face, const TextStyle& style) {
    const float size = style.Size.value_or(_fontSize);
    for (const Typeface::ShapedGlyph& shaped : face.Shape(run)) {
        _glyphs.push_back({.Character = run[shaped.Character],
                           .Face = &face,
                           .Index = shaped.Index,
                           .Ink = shaped.Ink,
                           .Style = style,
                           .Size = size,
                           .Advance = shaped.Advance * size,
                           .Offset = shaped.Offset * size});
    }
}

void Paragraph::AddSprite(const TextSpan& span) {
    Glyph glyph{.Picture = Sprite::Find(span.SpriteName), .Size = span.Style.Size.value_or(_fontSize)};
    // This must come before GetPictureRect, which divides by the picture's height.
    if (!glyph.Picture)
        return LogError("A text names the sprite \"{}\", and there is none", span.SpriteName);
    glyph.Advance = glyph.GetPictureRect().Max.X + SpriteGap * glyph.Size + _outline / 2;
    _glyphs.push_back(std::move(glyph));
}

Paragraph::Fit Paragraph::Measure(Vec2 box, bool wrap) const {
    const Block block = FitInto(box, wrap);
    return {block.Scale, block.Size * block.Scale};
}

float Paragraph::Arrange(const Rect& box, bool wrap, Vec2 alignment) {
    const Block block = FitInto(box.Size(), wrap);
    // Dividing by the scale brings the box into the glyphs' unshrunk units: at scale 0.5, the
    // centre of a box from 0 to 100 is at 100, and drawing halves it back to 50.
    const Vec2 anchor = box.At(alignment) / block.Scale;
    float top = anchor.Y + block.Size.Y * (1 - alignment.Y) - _outline / 2;
    for (const Line& line : block.Lines) {
        Vec2 pen{anchor.X - line.Width * alignment.X + _outline, top - Ascent * line.FontSize};
        for (size_t index = line.Begin; index < line.End; ++index) {
            _glyphs[index].Position = pen;
            pen.X += _glyphs[index].Advance;
        }
        top -= LineHeight * line.FontSize;
    }
    return block.Scale;
}

Paragraph::Block Paragraph::FitInto(Vec2 box, bool wrap) const {
    const Vec2 limit{LimitOf(box.X), LimitOf(box.Y)};
    const auto largestScale = [&limit](const Block& block) {
        return block.Size.X > 0 ? std::min({1.0f, limit.X / block.Size.X, limit.Y / block.Size.Y}) : 1;
    };

    Block best = BreakLines(wrap ? limit.X : NoLimit, 1);
    best.Scale = largestScale(best);
    if (!wrap || best.Scale == 1)
        return best;

    // Smaller letters break into other lines, which may need less shrinking than these.
    float tooLarge = 1;
    for (int step = 0; step < ShrinkSteps; ++step) {
        // A bisection between a scale that fits and one taken as too large: from 0.5 and 1 it
        // tries 0.75, then 0.875 if that fits or 0.625 if not. Since `best` is replaced only by a
        // block that fits, stopping after any step is valid.
        const float scale = (best.Scale + tooLarge) / 2;
        Block block = BreakLines(limit.X, scale);
        if (largestScale(block) >= scale)
            best = std::move(block);
        else
            tooLarge = scale;
    }
    return best;
}

Paragraph::Block Paragraph::BreakLines(float width, float scale) const {
    Block block{.Scale = scale};
    for (size_t begin = 0; begin < _glyphs.size(); begin = block.Lines.back().End) {
        // The width is in the box's units and the advances are unshrunk, so 100 at scale 0.5
        // leaves room for 200, less the outline at both ends. The end must lie beyond `begin`, or
        // this loop would not finish.
        const size_t end = FindLineEnd(begin, width / scale - 2 * _outline, scale < SplitWordsBelow);
        const Line& line = block.Lines.emplace_back(MeasureLine(begin, end));
        block.Size = {std::max(block.Size.X, line.Width), block.Size.Y + LineHeight * line.FontSize};
    }
    // Half of the outline above and below fits into the lines' own spacing.
    if (!block.Lines.empty())
        block.Size.Y += _outline;
    return block;
}

size_t Paragraph::FindLineEnd(size_t begin, float width, bool splitWords) const {
    size_t wordStart = begin;
    float pen = 0;
    for (size_t index = begin; index < _glyphs.size(); ++index) {
        const char32_t character = _glyphs[index].Character;
        if (character == U'\n')
            return index + 1;
        pen += _glyphs[index].Advance;
        // Blanks may overhang. With advances of 10 and a width of 45, "ab cde" passes the limit at
        // "d", and the line ends before "c". A first word that is too long overhangs unless it may
        // be split, which leaves the shrinking to FitInto.
        if (pen > width && !IsBlank(character)) {
            if (wordStart > begin)
                return wordStart;
            if (splitWords && index > begin)
                return index;
        }
        // A line may break after a hyphen inside a word, but not after one that starts it, so "-5"
        // stays together.
        const bool isHyphen = character == U'-' && index > wordStart;
        if (IsBlank(character) || isHyphen)
            wordStart = index + 1;
    }
    return _glyphs.size();
}

// The blanks at which a line was broken take no room.
Paragraph::Line Paragraph::MeasureLine(size_t begin, size_t end) const {
    Line line{begin, end};
    const bool isBroken = end < _glyphs.size();
    float pen = 2 * _outline;
    for (size_t index = begin; index < end; ++index) {
        const Glyph& glyph = _glyphs[index];
        pen += glyph.Advance;
        // Blanks between words count through the pen once a later letter is reached. The text's
        // last line also keeps its closing blanks.
        if (!isBroken || !IsBlank(glyph.Character))
            line.Width = pen;
        line.FontSize = std::max(line.FontSize, glyph.Size);
    }
    return line;
}

} // namespace tillside
