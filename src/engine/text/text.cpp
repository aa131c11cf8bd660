#include "engine/text/text.h"

#include "engine/base/numbers.h"
#include "engine/canvas/layout.h"
#include "engine/graphics/batcher.h"
#include "engine/text/paragraph.h"
#include "engine/text/typeface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tillside {
namespace {

// Sizes and positions within a pixel are rounded to these, so that the atlas holds few variants of a glyph.
constexpr float SizeSteps = 8;
constexpr float PhaseSteps = 3;
constexpr float LargestEmPixels = 1024;

// Draws the letters of one text; on its way to rest, as they will be there.
class GlyphPainter {
public:
    // `before` is where the text's letters were drawn in the frame before, for a text that must show whole now.
    GlyphPainter(DrawList& list, const Paint& paint, const std::optional<LetterScale>& before = std::nullopt)
        : _list(list), _now(paint), _paint(list.BeginAtRest(paint)), _before(before) {
        _scale.PixelsPerUnit = std::max(_paint.ToScreen.XAxis.Length(), _paint.ToScreen.YAxis.Length());
        _scale.OnPixels =
            IsUndistorted(_paint.ToScreen) && list.LandsOnPixels(_paint, {_scale.PixelsPerUnit, _scale.PixelsPerUnit});
        list.EndAtRest();
    }

    const LetterScale& GetScale() const { return _scale; }
    // Whether a letter was drawn from another of its rasters while its own is on its way.
    bool HasStoodIn() const { return _stoodIn; }

    // With an outline, the letter is drawn that much fatter. Given a scale before, a letter that the atlas lacks is
    // drawn from one of its rasters there, or from the same size at another place within a pixel, while the workers
    // rasterise it; where it has neither, it is rasterised now.
    void Draw(const Glyph& glyph, Color color, float outline) const {
        _list.BeginAtRest(_now);
        if (const std::optional<Stamp> stamp = Place(glyph, color, outline, _scale))
            DrawStamp(glyph, outline, *stamp);
        _list.EndAtRest();
    }

    // Whether the atlas holds the letter as Draw would draw it. When it doesn't, it is on its way.
    bool Prepare(const Glyph& glyph, float outline) const {
        _list.BeginAtRest(_now);
        const std::optional<Stamp> stamp = Place(glyph, {}, outline, _scale);
        const bool ready = !stamp || _list.Prepare(stamp->Key, [&] {
            return stamp->Face->RasteriseLater(stamp->Index, glyph.Ink, stamp->Pen);
        });
        _list.EndAtRest();
        return ready;
    }

private:
    // One letter's raster, and where it goes.
    struct Stamp {
        const Typeface* Face;
        uint32_t Index;
        RasterKey Key;
        Typeface::Pen Pen;
        Rect Bounds;
        Paint Paint;
    };

    void DrawStamp(const Glyph& glyph, float outline, const Stamp& stamp) const {
        const auto rasteriseNow = [&] { return stamp.Face->Rasterise(stamp.Index, glyph.Ink, stamp.Pen); };
        if (!_before) {
            const Raster raster = _list.Fetch(stamp.Key, rasteriseNow);
            _list.AddPatch(raster, {{}, raster.Size}, stamp.Bounds, stamp.Paint);
            return;
        }
        const std::optional<Raster> raster =
            _list.FetchOrAsk(stamp.Key, [&] { return stamp.Face->RasteriseLater(stamp.Index, glyph.Ink, stamp.Pen); });
        if (raster) {
            _list.AddPatch(*raster, {{}, raster->Size}, stamp.Bounds, stamp.Paint);
        } else if (const std::optional<StandIn> standIn = FindStandIn(glyph, outline, stamp)) {
            _list.AddPatch(standIn->Held, {{}, standIn->Held.Size}, standIn->Bounds, stamp.Paint);
            _stoodIn = true;
        } else {
            const Raster now = _list.Fetch(stamp.Key, rasteriseNow);
            _list.AddPatch(now, {{}, now.Size}, stamp.Bounds, stamp.Paint);
        }
    }

    // Another raster of the letter that the atlas holds, and where it goes in the stamp's coordinates.
    struct StandIn {
        Raster Held;
        Rect Bounds;
    };
    std::optional<StandIn> FindStandIn(const Glyph& glyph, float outline, const Stamp& stamp) const {
        for (const LetterScale& scale : {_scale, *_before}) {
            // Where it lies is the stamp's, which is in sight.
            const std::optional<Stamp> other = Place(glyph, {}, outline, scale, Sight::Anywhere);
            if (!other)
                continue;
            for (int phase = 0; phase < static_cast<int>(PhaseSteps); ++phase) {
                RasterKey key = other->Key;
                key.Variant[3] = phase;
                const Raster* held = key == stamp.Key ? nullptr : _list.FindHeld(key);
                if (!held)
                    continue;
                Typeface::Pen pen = other->Pen;
                pen.Phase = static_cast<float>(phase) / PhaseSteps;
                // From its origin, in its own pixels, to the stamp's origin in the stamp's.
                const Rect bounds = Typeface::GetPixelBounds(glyph.Ink, pen);
                const float scaling = stamp.Pen.EmPixels / pen.EmPixels;
                const Vec2 from{pen.Phase, 0};
                const Vec2 to{stamp.Pen.Phase, 0};
                return StandIn{*held, {(bounds.Min - from) * scaling + to, (bounds.Max - from) * scaling + to}};
            }
        }
        return std::nullopt;
    }

    static bool IsUndistorted(const Affine& map) {
        constexpr float Tolerance = 0.002f;
        return map.XAxis.X > 0 && std::abs(map.XAxis.X - map.YAxis.Y) < map.XAxis.X * Tolerance;
    }

    // None for what draws nothing, and unless it may lie anywhere, for what lies out of sight.
    enum class Sight { Shown, Anywhere };
    std::optional<Stamp> Place(const Glyph& glyph, Color color, float outline, const LetterScale& scale,
                               Sight sight = Sight::Shown) const {
        const float emPixels = glyph.Size * scale.PixelsPerUnit;
        if (!glyph.Face || emPixels < 1)
            return std::nullopt;
        const bool onPixels = scale.OnPixels && emPixels <= LargestEmPixels;
        const float rasterEm = onPixels ? emPixels : std::min(DrawList::FilteredSize(emPixels), LargestEmPixels);

        Paint paint = _paint;
        paint.Tint = _paint.Tint * color;
        int phase = 0;
        if (onPixels) {
            const Vec2 origin = _paint.ToScreen.Apply(glyph.Position + glyph.Offset);
            const float steps = std::round(origin.X * PhaseSteps);
            paint.ToScreen = {.Origin = {std::floor(steps / PhaseSteps), std::round(origin.Y)}};
            phase = ToInt(steps - paint.ToScreen.Origin.X * PhaseSteps);
        } else {
            const float unitsPerTexel = glyph.Size / rasterEm;
            paint.ToScreen =
                _paint.ToScreen * Affine::From(glyph.Position + glyph.Offset, 0, {unitsPerTexel, unitsPerTexel});
        }
        const int emSteps = RoundToInt(rasterEm * SizeSteps);
        const int outlineSteps = RoundToInt(outline / glyph.Size * rasterEm * SizeSteps);
        const Typeface::Pen pen{static_cast<float>(emSteps) / SizeSteps, static_cast<float>(outlineSteps) / SizeSteps,
                                static_cast<float>(phase) / PhaseSteps};
        const Rect bounds = Typeface::GetPixelBounds(glyph.Ink, pen);
        if (bounds.IsEmpty() || (sight == Sight::Shown && !_list.IsVisible(paint.ToScreen.Apply(bounds))))
            return std::nullopt;
        return Stamp{glyph.Face,
                     glyph.Index,
                     {glyph.Face->GetId(), {static_cast<int>(glyph.Index), emSteps, outlineSteps, phase}},
                     pen,
                     bounds,
                     paint};
    }

    DrawList& _list;
    const Paint& _now;
    // At rest.
    Paint _paint;
    LetterScale _scale;
    std::optional<LetterScale> _before;
    mutable bool _stoodIn = false;
};

} // namespace

REGISTER_COMPONENT(Text);

Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size)
        Invalidate();
}

void Text::SetVisibleGlyphs(int count) {
    if (std::exchange(_visibleGlyphs, count) != count)
        NoteChange();
}

void Text::SetTagsEnabled(bool enabled) {
    if (std::exchange(_tags, enabled) != enabled)
        Invalidate();
}

int Text::GetGlyphCount() {
    return static_cast<int>(Shaped().GetGlyphs().size());
}

float Text::GetFittedFontSize() {
    Arranged();
    return _fontSize * _shrink;
}

float Text::GetCaretX(int glyphsBefore) {
    const std::span<const Glyph> glyphs = Arranged().GetGlyphs();
    if (glyphs.empty())
        return GetNode().GetRect().At(Fractions(_align)).X;
    if (glyphsBefore >= std::ssize(glyphs))
        return (glyphs.back().Position.X + glyphs.back().Advance) * _shrink;
    return glyphs[static_cast<size_t>(std::max(glyphsBefore, 0))].Position.X * _shrink;
}

float Text::GetPreferredWidth() {
    if (!_preferredWidth)
        _preferredWidth = Shaped().Measure({}, false).Size.X;
    return *_preferredWidth;
}

float Text::GetPreferredHeight() {
    return Shaped().Measure({_wrap ? GetNode().GetSize().X : 0, 0}, _wrap).Size.Y;
}

void Text::Draw(DrawList& list, const Paint& paint) {
    const Rect rect = GetNode().GetRect();
    const Rect reach = Rect::Around(rect.Center(), rect.Size() + Vec2{_fontSize, _fontSize});
    if (_text.empty() || paint.Tint.A * GetAlpha() <= 0 ||
        (!rect.IsEmpty() && !list.IsVisible(paint.ToScreen.Apply(reach))))
        return;

    std::span<const Glyph> glyphs = Arranged().GetGlyphs();
    if (_visibleGlyphs >= 0 && _visibleGlyphs < std::ssize(glyphs))
        glyphs = glyphs.first(static_cast<size_t>(_visibleGlyphs));
    Paint own = paint;
    own.ToScreen = paint.ToScreen * Affine::From({}, 0, {_shrink, _shrink});
    own.Tint.A *= GetAlpha();

    // A text that was not on the screen in the frame before shows once all of its letters are in, and never with
    // some missing. One that was stays whole by rasterising what it lacks at once.
    const bool shownBefore = list.WasShownBefore(_shown);
    bool whole = true;
    _kept.Draw(list, {own, GetColor(), _outlineColor, _outline, glyphs.size(), _arrangement}, [&] {
        const GlyphPainter painter(list, own, shownBefore ? _drawnAt : std::nullopt);
        if (!shownBefore) {
            // Each letter is asked for, so that all come in together.
            for (const Glyph& glyph : glyphs) {
                whole = painter.Prepare(glyph, 0) && whole;
                if (_outline > 0)
                    whole = painter.Prepare(glyph, _outline) && whole;
            }
            if (!whole)
                return;
        }
        // All outlines first, so that none cuts into the letter before it.
        if (_outline > 0) {
            for (const Glyph& glyph : glyphs)
                painter.Draw(glyph, _outlineColor, _outline);
        }
        for (const Glyph& glyph : glyphs) {
            if (glyph.Picture) {
                const Rect place = glyph.GetPictureRect();
                list.AddSprite(glyph.Picture, {place.Min + glyph.Position, place.Max + glyph.Position}, own);
            } else {
                painter.Draw(glyph, glyph.Style.Over(GetColor().WithAlpha(1)), 0);
            }
        }
        if (!painter.HasStoodIn())
            _drawnAt = painter.GetScale();
    });
    if (whole)
        list.MarkShown(_shown);
}

void Text::Invalidate() {
    NoteChange();
    _paragraph.reset();
    _preferredWidth.reset();
    _arrangedIn.reset();
    Layout::Invalidate(GetNode());
}

Paragraph& Text::Shaped() {
    if (!_paragraph) {
        const auto spans = _tags ? ParseMarkup(_text) : std::vector{TextSpan{.Characters = DecodeUtf8(_text)}};
        _paragraph = std::make_unique<Paragraph>(spans, _font, _fontSize, _outline);
    }
    return *_paragraph;
}

const Paragraph& Text::Arranged() {
    if (const Rect rect = GetNode().GetRect(); _arrangedIn != rect) {
        _shrink = Shaped().Arrange(rect, _wrap, Fractions(_align));
        _arrangedIn = rect;
        ++_arrangement;
    }
    return *_paragraph;
}

} // namespace tillside
