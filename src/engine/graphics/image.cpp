#include "engine/graphics/image.h"

#include "engine/base/app_state.h"
#include "engine/base/numbers.h"
#include "engine/canvas/layout.h"
#include "engine/graphics/picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tillside {
namespace {

// The part of `rect` that a straight fill covers.
Rect FilledPart(const Rect& rect, FillFrom from, float amount) {
    switch (from) {
    case FillFrom::Left: return {rect.Min, rect.At({amount, 1})};
    case FillFrom::Right: return {rect.At({1 - amount, 0}), rect.Max};
    case FillFrom::Bottom: return {rect.Min, rect.At({1, amount})};
    case FillFrom::Top: return {rect.At({0, 1 - amount}), rect.Max};
    case FillFrom::Radial: break;
    }
    return rect;
}

// Where a clock's hand points after so many turns.
Vec2 ClockHand(float turns) {
    const float angle = Radians(turns * 360);
    return {std::sin(angle), std::cos(angle)};
}

} // namespace

REGISTER_COMPONENT(Image);

namespace {

struct RunningOpaque {
    std::vector<Handle<Image>> Images;
};

} // namespace

const std::vector<Handle<Image>>& Image::GetRunningOpaque() {
    return AppState<RunningOpaque>().Images;
}

void Image::OnEnable() {
    if (_opaque)
        AppState<RunningOpaque>().Images.emplace_back(this);
}

void Image::OnDisable() {
    std::erase_if(AppState<RunningOpaque>().Images, [this](const Image* other) { return !other || other == this; });
}

void Image::SetSprite(Sprite sprite) {
    const bool resized = sprite.GetSize() != _sprite.GetSize();
    _sprite = std::move(sprite);
    NoteChange();
    if (resized)
        Layout::Invalidate(GetNode());
}

void Image::SetNativeSize() {
    if (_sprite)
        GetNode().SetSize(_sprite.GetSize());
}

void Image::SetFill(float amount) {
    if (const float fill = Clamp01(amount); std::exchange(_fill, fill) != fill)
        NoteChange();
}

void Image::SetGrey(bool grey) {
    if (std::exchange(_grey, grey) != grey)
        NoteChange();
}

void Image::SetBorderScale(float scale) {
    if (std::exchange(_borderScale, scale) != scale)
        NoteChange();
}

float Image::GetPreferredWidth() {
    return _sprite.GetSize().X;
}

float Image::GetPreferredHeight() {
    return _sprite.GetSize().Y;
}

void Image::Draw(DrawList& list, const Paint& paint) {
    Paint own = paint;
    own.Tint = paint.Tint * GetColor();
    own.Grey = paint.Grey || _grey;
    const Rect rect = GetDrawnRect();
    if (_fill <= 0 || rect.IsEmpty())
        return;
    const uint64_t shown = _sprite ? _sprite.GetPicture()->GetId() : 0;
    _kept.Draw(list, {own, rect, shown, GetMode(), _fill, _fillFrom, _borderScale}, [&] {
        if (_fill >= 1)
            DrawWhole(list, rect, own);
        else if (_fillFrom == FillFrom::Radial)
            DrawRadialFill(list, rect, own);
        else
            DrawStraightFill(list, rect, own);
    });
}

Cover Image::GetCover(const Paint& paint) const {
    // The world asks of every image that it draws.
    if (!_opaque)
        return {};
    // The world and the canvases ask in every frame, and mostly of images that stand still.
    const CoverLook look{.ToScreen = paint.ToScreen,
                         .Area = GetNode().GetRect(),
                         .Shown = _sprite ? _sprite.GetPicture()->GetId() : 0,
                         .Fill = _fill,
                         .BorderScale = _borderScale,
                         .Mode = _mode,
                         .Solid = paint.Tint.A * GetColor().A >= 1};
    if (!_cover)
        _cover = std::make_unique<KeptCover>(look, FindCover(paint));
    else if (_cover->Look != look)
        *_cover = {look, FindCover(paint)};
    return _cover->Found;
}

Cover Image::FindCover(const Paint& paint) const {
    const ImageMode mode = GetMode();
    // A sliced sprite's opaque part holds only where it is drawn sliced.
    const bool sliced = _sprite.GetSlice() != Margins();
    const std::optional<Margins> inner = sliced ? std::nullopt : _sprite.GetOpaque();
    // A sprite that fills only a part of its rectangle leaves the rest of each tile clear, unless there is one tile
    // along each axis where it does not fill the sprite's whole length.
    const bool fills = mode == ImageMode::Stretch || mode == ImageMode::Sliced || mode == ImageMode::Tiled ||
                       (mode == ImageMode::Fit && inner);
    const bool upright = paint.ToScreen.XAxis.Y == 0 && paint.ToScreen.YAxis.X == 0;
    if (!_opaque || !fills || !upright || _fill < 1 || (paint.Tint * GetColor()).A < 1)
        return {};
    // Less a pixel to each side, where it may land on the pixel grid and leave an edge half clear.
    const auto lessAPixel = [](const Rect& pixels) { return Rect{pixels.Min + Vec2{1, 1}, pixels.Max - Vec2{1, 1}}; };
    const Rect drawn = GetDrawnRect();
    if (mode == ImageMode::Sliced) {
        // A sliced one may well have round corners, so only its middle counts, and a pixel of the borders around it,
        // which is where what lies behind lands when it is as wide, once both are on the pixel grid; and where its
        // straight sides are opaque, the middle reaches out to them along each axis, less two pixels, since a filtered
        // border blurs its edge by a texel: two bars, which leave out only its corners.
        const Rect middle = paint.ToScreen.Apply(DrawList::SlicedMiddle(_sprite, drawn, _borderScale));
        const auto [larger, other] = DrawList::SlicedFilled(_sprite, drawn, _borderScale);
        const auto bar = [&](const Rect& filled) {
            const Rect pixels = paint.ToScreen.Apply(filled);
            const Rect sides{pixels.Min + Vec2{2, 2}, pixels.Max - Vec2{2, 2}};
            const Vec2 low = middle.Min - Vec2{1, 1};
            const Vec2 high = middle.Max + Vec2{1, 1};
            return Rect{{std::min(low.X, sides.Min.X), std::min(low.Y, sides.Min.Y)},
                        {std::max(high.X, sides.Max.X), std::max(high.Y, sides.Max.Y)}};
        };
        const Rect first = bar(larger);
        const Rect second = bar(other);
        // Without opaque sides, or where the other bar reaches no further than the first, one does.
        if (first.Intersection(second) == second)
            return first;
        return {first, second};
    }
    if (!inner)
        return lessAPixel(paint.ToScreen.Apply(drawn));
    if (mode == ImageMode::Tiled) {
        const std::optional<Rect> opaque = TiledOpaque(drawn, *inner);
        return opaque ? Cover(lessAPixel(paint.ToScreen.Apply(*opaque))) : Cover();
    }
    const Vec2 scale{drawn.Width() / _sprite.GetSize().X, drawn.Height() / _sprite.GetSize().Y};
    const Rect opaque{drawn.Min + Vec2{inner->Left, inner->Bottom} * scale,
                      drawn.Max - Vec2{inner->Right, inner->Top} * scale};
    return lessAPixel(paint.ToScreen.Apply(opaque));
}

// Tiles repeat from the lower left corner, each with its sprite's clear margins, so what they fill for certain is one
// rectangle only along axes where the sprite fills its whole length or there is no second tile.
std::optional<Rect> Image::TiledOpaque(const Rect& rect, const Margins& inner) const {
    // A rectangle a rounding longer than its tile still holds only the one.
    constexpr float Rounding = 1.0f / 1024;
    const Vec2 tile = _sprite.GetSize() * _borderScale;
    const auto along = [](float from, float to, float length, float low, float high) -> std::optional<Vec2> {
        if (low == 0 && high == 0)
            return Vec2{from, to};
        if (to - from > length * (1 + Rounding))
            return std::nullopt;
        return Vec2{from + low, std::min(to, from + length - high)};
    };
    const auto x = along(rect.Min.X, rect.Max.X, tile.X, inner.Left * _borderScale, inner.Right * _borderScale);
    const auto y = along(rect.Min.Y, rect.Max.Y, tile.Y, inner.Bottom * _borderScale, inner.Top * _borderScale);
    if (!x || !y || x->X >= x->Y || y->X >= y->Y)
        return std::nullopt;
    return Rect{{x->X, y->X}, {x->Y, y->Y}};
}

ImageMode Image::GetMode() const {
    if (!_sprite)
        return ImageMode::Stretch;
    if (_mode != ImageMode::Auto)
        return _mode;
    return _sprite.GetSlice() == Margins() ? ImageMode::Fit : ImageMode::Sliced;
}

Rect Image::GetDrawnRect() const {
    const Rect rect = GetNode().GetRect();
    if (GetMode() != ImageMode::Fit)
        return rect;
    const Vec2 size = _sprite.GetSize();
    return Rect::Around(rect.Center(), size * std::min(rect.Width() / size.X, rect.Height() / size.Y));
}

void Image::DrawWhole(DrawList& list, const Rect& rect, const Paint& paint) const {
    const Vec2 size = _sprite.GetSize();
    switch (GetMode()) {
    case ImageMode::Sliced: return list.AddSliced(_sprite, rect, paint, _borderScale);
    case ImageMode::Tiled: return list.AddTiled(_sprite, rect, paint, size * _borderScale);
    case ImageMode::Cover: {
        const Vec2 scale{rect.Width() / size.X, rect.Height() / size.Y};
        return list.AddSprite(_sprite, rect, paint, Rect::Around({0.5f, 0.5f}, scale / std::max(scale.X, scale.Y)));
    }
    default: return list.AddSprite(_sprite, rect, paint);
    }
}

// A sliced bar keeps both of its ends for as long as they fit; anything else is cut off.
void Image::DrawStraightFill(DrawList& list, const Rect& rect, const Paint& paint) const {
    float drawn = _sprite ? 1 : _fill;
    if (GetMode() == ImageMode::Sliced) {
        const Margins slice = _sprite.GetSlice();
        const bool across = _fillFrom == FillFrom::Left || _fillFrom == FillFrom::Right;
        const float ends =
            across ? (slice.Left + slice.Right) / rect.Width() : (slice.Top + slice.Bottom) / rect.Height();
        drawn = Clamp01(std::max(_fill, ends * _borderScale));
    }
    list.PushClip(paint.ToScreen.Apply(FilledPart(rect, _fillFrom, _fill)));
    DrawWhole(list, FilledPart(rect, _fillFrom, drawn), paint);
    list.PopClip();
}

void Image::DrawRadialFill(DrawList& list, const Rect& rect, const Paint& paint) const {
    constexpr float HalfTurn = 0.5f;
    const Affine& map = paint.ToScreen;
    for (const float start : {0.0f, HalfTurn}) {
        if (start >= _fill)
            break;
        Vec2 from = map.ApplyToVector(ClockHand(start));
        Vec2 to = map.ApplyToVector(ClockHand(std::min(_fill, start + HalfTurn)));
        if (map.Determinant() < 0)
            std::swap(from, to);
        const Vec2 center = map.Apply(rect.Center());
        // Between pixels, so that none lies on the line where the halves meet.
        list.SetWedge(DrawList::Wedge{{std::round(center.X), std::round(center.Y)}, from, to});
        DrawWhole(list, rect, paint);
    }
    list.SetWedge(std::nullopt);
}

} // namespace tillside
