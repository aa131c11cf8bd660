#include "engine/graphics/draw_list.h"

#include "engine/base/numbers.h"
#include "engine/graphics/picture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <iterator>

namespace tillside {
namespace {

// Less than this, in pixels or as a share of a pixel per pixel, is only the noise of floating point.
constexpr float Noise = 1.0f / 1024;

Vec2 Round(Vec2 point) {
    return {std::floor(point.X + 0.5f), std::floor(point.Y + 0.5f)};
}

// Sizes round up, so that sprites which touch leave no gap wherever they land.
Vec2 RoundUp(Vec2 size) {
    return {std::ceil(size.X - Noise), std::ceil(size.Y - Noise)};
}

Vec2 Divide(Vec2 a, Vec2 b) {
    return {a.X / b.X, a.Y / b.Y};
}

// Each axis's length, without a call for each.
Vec2 ScaleOf(const Affine& map) {
    return {std::sqrt(map.XAxis.SqrLength()), std::sqrt(map.YAxis.SqrLength())};
}

bool IsUpright(const Affine& map) {
    return std::abs(map.XAxis.Y) <= std::abs(map.XAxis.X) * Noise &&
           std::abs(map.YAxis.X) <= std::abs(map.YAxis.Y) * Noise;
}

bool IsWhole(Vec2 point) {
    return std::abs(point.X - std::round(point.X)) <= Noise && std::abs(point.Y - std::round(point.Y)) <= Noise;
}

// Whether an upright patch takes a texel for each pixel, from whole texels onto whole pixels. Only such a patch, or
// plain colour, is cut to what shows: any other fills its pixels by the texels of a map that it takes from its corners,
// which a cut would shift by a rounding.
bool StepsTexelForPixel(const Rect& source, const Rect& bounds) {
    const auto same = [](float one, float other) { return std::abs(one - other) <= Noise; };
    return source.IsEmpty() || (same(source.Width(), bounds.Width()) && same(source.Height(), bounds.Height()) &&
                                IsWhole(source.Min) && IsWhole(bounds.Min) && IsWhole(bounds.Max));
}

// The same for a patch before it is mapped, worked out without its bounds on the screen, as it is for most patches.
bool LandsTexelForPixel(const Affine& map, const Rect& source, const Rect& rect) {
    const auto same = [](float one, float other) { return std::abs(one - other) <= Noise; };
    // Adding and taking away this rounds to a whole number whatever lies within a quarter of it, without a call.
    constexpr float Rounder = 12582912;
    const auto whole = [&same](float value) {
        return std::abs(value) < Rounder / 4 && same(value, (value + Rounder) - Rounder);
    };
    const Vec2 corner = map.Apply(rect.Min);
    return IsUpright(map) && same(source.Width(), rect.Width() * std::abs(map.XAxis.X)) &&
           same(source.Height(), rect.Height() * std::abs(map.YAxis.Y)) && whole(source.Min.X) && whole(source.Min.Y) &&
           whole(source.Max.X) && whole(source.Max.Y) && whole(corner.X) && whole(corner.Y);
}

// Where the three slices of one axis begin and end, in the raster and on the screen.
struct Slices {
    std::array<float, 4> Source;
    std::array<float, 4> Target;
};

// The borders are fractions of the sprite, which unstretched would be `natural` pixels long.
Slices SliceAxis(float low, float high, float rasterLength, float natural, float length) {
    const float sourceLow = std::round(low * rasterLength);
    const float sourceHigh = std::min(std::round(high * rasterLength), rasterLength - sourceLow);
    const float pixelsPerTexel = natural / rasterLength;
    const float targetLow = std::min(sourceLow * pixelsPerTexel, length);
    const float targetHigh = std::min(sourceHigh * pixelsPerTexel, length - targetLow);
    return {{0, sourceLow, rasterLength - sourceHigh, rasterLength}, {0, targetLow, length - targetHigh, length}};
}

// Cuts a patch down to where its source lies within `bounds`. False when nothing is left.
bool Trim(Rect& source, Rect& rect, const Rect& bounds) {
    const Rect kept = source.Intersection(bounds);
    if (kept.IsEmpty())
        return false;
    rect = {rect.At(Divide(kept.Min - source.Min, source.Size())),
            rect.At(Divide(kept.Max - source.Min, source.Size()))};
    source = kept;
    return true;
}

// A size worked out again along another way, as where a growing window will rest, differs only in its last bits.
bool IsNear(Vec2 a, Vec2 b) {
    constexpr float Rounding = 1.0f / 65536;
    return std::abs(a.X - b.X) <= std::abs(a.X) * Rounding && std::abs(a.Y - b.Y) <= std::abs(a.Y) * Rounding;
}

// What doesn't land on pixels is rasterised at the nearest of two sizes per doubling.
constexpr float StepsPerDoubling = 2;
constexpr float SmallestFiltered = 16;
// Filtering blurs by a texel, so small things get finer texels than pixels. For large ones that costs too much.
constexpr float LargestOversampled = 256;

float FilteredSizeByRule(float pixels) {
    const float step = std::log2(std::max(pixels, SmallestFiltered)) * StepsPerDoubling;
    return std::exp2((std::round(step) + (pixels < LargestOversampled ? 1.0f : 0.0f)) / StepsPerDoubling);
}

// The same rule without its logarithm: a size between 2^e and 2^(e + 1) is on step 2e, 2e + 1 from 2^(e + 1/4) on,
// and 2e + 2 from 2^(e + 3/4) on. A size within a hair of where a step begins takes the rule itself, so that both
// always give the same to the bit.
class FilterSteps {
public:
    FilterSteps() {
        for (size_t step = 0; step < _sizes.size(); ++step)
            _sizes[step] = std::exp2(static_cast<float>(step) / StepsPerDoubling);
        _belowSmallest = FilteredSizeByRule(0);
    }

    float SizeOf(float pixels) const { return StepOf(pixels).Size; }

    // Near where a step begins, and outside the steps, the range is empty, so that what lies there is always worked
    // out anew.
    FilterStep StepOf(float pixels) const {
        constexpr float QuarterPast = 1.18920712f;
        constexpr float ThreeQuartersPast = 1.68179283f;
        constexpr float Hair = 1e-4f;
        constexpr uint32_t MantissaBits = 23;
        constexpr uint32_t Mantissa = (1u << MantissaBits) - 1;
        constexpr uint32_t One = 0x3f800000;
        constexpr int Bias = 127;
        constexpr int InfinityOrNothing = 128;
        if (pixels < SmallestFiltered)
            return {.Size = _belowSmallest};
        const auto bits = std::bit_cast<uint32_t>(pixels);
        const int exponent = static_cast<int>(bits >> MantissaBits) - Bias;
        const float fraction = std::bit_cast<float>((bits & Mantissa) | One);
        if (!(pixels >= SmallestFiltered) || exponent >= InfinityOrNothing || std::abs(fraction - QuarterPast) < Hair ||
            std::abs(fraction - ThreeQuartersPast) < Hair)
            return {.Size = FilteredSizeByRule(pixels)};
        const int quarters = (fraction >= QuarterPast ? 1 : 0) + (fraction >= ThreeQuartersPast ? 1 : 0);
        const int step = 2 * exponent + quarters + (pixels < LargestOversampled ? 1 : 0);
        // Within the doubling, twice the hair away from where a step begins, which leaves room for the rounding.
        constexpr std::array<float, 3> From{1, QuarterPast + 2 * Hair, ThreeQuartersPast + 2 * Hair};
        constexpr std::array<float, 3> Before{QuarterPast - 2 * Hair, ThreeQuartersPast - 2 * Hair, 2};
        const auto doubling = std::bit_cast<float>(static_cast<uint32_t>(exponent + Bias) << MantissaBits);
        const FilterStep within{.Low = From[static_cast<size_t>(quarters)] * doubling,
                                .High = Before[static_cast<size_t>(quarters)] * doubling,
                                .Size = _sizes[static_cast<size_t>(step)]};
        return pixels >= within.Low && pixels < within.High ? within : FilterStep{.Size = within.Size};
    }

private:
    float _belowSmallest = 0;
    // Up to the largest finite float's step and one more.
    std::array<float, 2 * 128 + 1> _sizes{};
};

// Borders that don't fit shrink alike on both axes, so that round corners stay round.
float FitBorders(const Margins& slice, Vec2 size, float scale) {
    if (const float across = slice.Left + slice.Right; across * scale > size.X)
        scale = size.X / across;
    if (const float upright = slice.Top + slice.Bottom; upright * scale > size.Y)
        scale = size.Y / upright;
    return scale;
}

} // namespace

// A rectangle's own coordinates, in pixels from its lower left corner.
struct DrawList::Frame {
    Frame(const Rect& rect, const Paint& paint, bool onPixels)
        : Frame(rect, paint, onPixels, ScaleOf(paint.ToScreen)) {}
    // With the scale of the paint's map, where the caller has it already.
    Frame(const Rect& rect, const Paint& paint, bool onPixels, Vec2 scale) : Brush(paint), OnPixels(onPixels) {
        const Affine& map = paint.ToScreen;
        Brush.ToScreen = {map.XAxis / scale.X, map.YAxis / scale.Y, map.Apply(rect.Min)};
        Size = rect.Size() * scale;
        if (!onPixels)
            return;
        Brush.ToScreen = {Round(Brush.ToScreen.XAxis), Round(Brush.ToScreen.YAxis), Round(Brush.ToScreen.Origin)};
        const Vec2 diagonal = Round(map.Apply(rect.Max)) - Brush.ToScreen.Origin;
        Size = {std::max(std::abs(diagonal.X), 1.0f), std::max(std::abs(diagonal.Y), 1.0f)};
    }

    Paint Brush;
    Vec2 Size;
    bool OnPixels;
};

void DrawList::BeginFrame(Vec2 screenSize) {
    _clips.assign(1, {{}, screenSize});
    _wedge.reset();
    SetCovers({}, NoCovers);
    ++_frameNumber;
    _sizes = nullptr;
    _atRest.reset();
    _batcher.BeginFrame(screenSize);
}

void DrawList::EndFrame() {
    _batcher.EndFrame();
    if (_workers)
        _workers->EndFrame();
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const Paint& paint, const Rect& part) {
    if (paint.ToRest != Affine{})
        return DrawAtRest(paint, [&](const Paint& rest) { AddSprite(sprite, rect, rest, part); });
    if (!IsWorthDrawing(rect, paint) || part.IsEmpty())
        return;
    if (!sprite)
        return AddPlain(rect, paint);

    const Vec2 scale = ScaleOf(paint.ToScreen);
    const Vec2 shown = rect.Size() * scale;
    const Vec2 whole = Divide(shown, part.Size());
    // What glides never lands on pixels, whatever its stretch.
    const bool onPixels = paint.Snap && LandsOnPixels(paint, Divide(whole, sprite.GetSize()));
    const Frame frame(rect, paint, onPixels, scale);
    const std::optional<Raster> fetched = FetchPicture(sprite, whole, frame);
    if (!fetched)
        return;
    const Raster& raster = *fetched;
    Rect source{part.Min * raster.Size, part.Max * raster.Size};
    Vec2 size = shown;
    if (frame.OnPixels) {
        size = RoundUp(shown);
        if (raster.Size == RoundUp(whole)) {
            const Vec2 spare = raster.Size - size;
            const Vec2 first = Round(source.Min);
            source.Min = {std::min(first.X, spare.X), std::min(first.Y, spare.Y)};
            source.Max = source.Min + size;
        }
    }
    AddPatch(raster, source, {{}, size}, frame);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale) {
    const Margins slice = sprite.GetSlice();
    if (slice == Margins() || borderScale <= 0)
        return AddSprite(sprite, rect, paint);
    if (paint.ToRest != Affine{})
        return DrawAtRest(paint, [&](const Paint& rest) { AddSliced(sprite, rect, rest, borderScale); });
    if (!IsWorthDrawing(rect, paint))
        return;

    const Vec2 authored = sprite.GetSize();
    const Vec2 scale = ScaleOf(paint.ToScreen) * FitBorders(slice, rect.Size(), borderScale);
    const Frame frame(rect, paint, LandsOnPixels(paint, scale));
    const Vec2 natural = frame.OnPixels ? RoundUp(authored * scale) : authored * scale;
    const std::optional<Raster> fetched = FetchPicture(sprite, natural, frame, Sliced::Yes);
    if (!fetched)
        return;
    const Raster& raster = *fetched;
    const Slices x =
        SliceAxis(slice.Left / authored.X, slice.Right / authored.X, raster.Size.X, natural.X, frame.Size.X);
    const Slices y =
        SliceAxis(slice.Bottom / authored.Y, slice.Top / authored.Y, raster.Size.Y, natural.Y, frame.Size.Y);
    const Picture::SliceBounds& shown = sprite.GetPicture()->GetShownSlices();
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Only where the slice shows anything, give or take a texel of this rendering, and one more for the filter.
            const Rect& part = shown[row * 3 + column];
            Rect source{{x.Source[column], y.Source[row]}, {x.Source[column + 1], y.Source[row + 1]}};
            Rect target{{x.Target[column], y.Target[row]}, {x.Target[column + 1], y.Target[row + 1]}};
            const Vec2 slack{2, 2};
            if (!part.IsEmpty() &&
                Trim(source, target, {part.Min * raster.Size - slack, part.Max * raster.Size + slack}))
                AddPatch(raster, source, target, frame);
        }
    }
}

Rect DrawList::SlicedMiddle(const Sprite& sprite, const Rect& rect, float borderScale) {
    const Margins slice = sprite.GetSlice();
    const float fit = FitBorders(slice, rect.Size(), borderScale);
    return {rect.Min + Vec2{slice.Left, slice.Bottom} * fit, rect.Max - Vec2{slice.Right, slice.Top} * fit};
}

std::array<Rect, 2> DrawList::SlicedFilled(const Sprite& sprite, const Rect& rect, float borderScale) {
    const Rect middle = SlicedMiddle(sprite, rect, borderScale);
    const std::optional<Margins> opaque = sprite.GetOpaque();
    if (!opaque)
        return {middle, middle};
    const float fit = FitBorders(sprite.GetSlice(), rect.Size(), borderScale);
    const Rect wide{{rect.Min.X + opaque->Left * fit, middle.Min.Y}, {rect.Max.X - opaque->Right * fit, middle.Max.Y}};
    const Rect tall{{middle.Min.X, rect.Min.Y + opaque->Bottom * fit}, {middle.Max.X, rect.Max.Y - opaque->Top * fit}};
    if (wide.Width() * wide.Height() >= tall.Width() * tall.Height())
        return {wide, tall};
    return {tall, wide};
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, const Paint& paint, Vec2 tileSize) {
    constexpr float SmallestTile = 2;
    const Vec2 tile = tileSize * ScaleOf(paint.ToScreen);
    if (!sprite || tile.X < SmallestTile || tile.Y < SmallestTile)
        return AddSprite(sprite, rect, paint);
    if (paint.ToRest != Affine{})
        return DrawAtRest(paint, [&](const Paint& rest) { AddTiled(sprite, rect, rest, tileSize); });
    if (!IsWorthDrawing(rect, paint))
        return;

    const Frame frame(rect, paint, LandsOnPixels(paint, tile));
    const std::optional<Raster> fetched = FetchPicture(sprite, tile, frame);
    if (!fetched)
        return;
    const Raster& raster = *fetched;
    // On whole pixels a tile is cut short by the fraction that it was rounded up, where stretching would blur it.
    const Vec2 texelsPerPixel = Divide(raster.Size, frame.OnPixels ? RoundUp(tile) : tile);
    const auto cornerOf = [&](int column, int row) {
        const Vec2 corner = tile * Vec2{static_cast<float>(column), static_cast<float>(row)};
        return frame.OnPixels ? Round(corner) : corner;
    };
    const Rect area{{}, frame.Size};
    const Rect clip = _atRest ? _atRest->ToRest.Apply(_clips.back()) : _clips.back();
    const Rect seen = frame.Brush.ToScreen.Inverse().Apply(clip).Intersection(area);
    for (int row = ToInt(seen.Min.Y / tile.Y); row <= ToInt(seen.Max.Y / tile.Y); ++row) {
        for (int column = ToInt(seen.Min.X / tile.X); column <= ToInt(seen.Max.X / tile.X); ++column) {
            const Rect place = Rect{cornerOf(column, row), cornerOf(column + 1, row + 1)}.Intersection(area);
            AddPatch(raster, {{}, place.Size() * texelsPerPixel}, place, frame);
        }
    }
}

void DrawList::PushClip(const Rect& pixels) {
    _allInSight = false;
    _clips.push_back(_clips.back().Intersection({Round(pixels.Min), Round(pixels.Max)}));
}

void DrawList::PopClip() {
    _clips.pop_back();
}

bool DrawList::IsVisible(const Rect& pixels) const {
    return IsVisibleNow(ToShown(pixels));
}

bool DrawList::IsVisibleNow(const Rect& pixels) const {
    return !_clips.back().IsEmpty() && _clips.back().Overlaps(pixels);
}

Rect DrawList::ToShown(const Rect& pixels) const {
    return _atRest ? _atRest->FromRest.Apply(pixels) : pixels;
}

Paint DrawList::BeginAtRest(const Paint& paint) {
    if (paint.ToRest == Affine{})
        return paint;
    Paint rest = paint;
    rest.ToScreen = paint.ToRest * paint.ToScreen;
    rest.ToRest = {};
    _atRest = Rest{paint.ToRest, paint.ToRest.Inverse()};
    return rest;
}

bool DrawList::LandsOnPixels(const Paint& paint, Vec2 scale) {
    if (!paint.Snap || !IsUpright(paint.ToScreen))
        return false;
    if (_settling == Settling::AtOnce)
        return true;
    const bool onPixels = _atRest || WasDrawnBefore(scale);
    NoteScale(scale);
    if (_keeping)
        KeepScale(*_keeping, scale, onPixels);
    if (_branch)
        KeepScale(_branch->_output, scale, onPixels);
    return onPixels;
}

void DrawList::NoteScale(Vec2 scale) {
    _scales.Note(scale, _frameNumber);
    if (!_sizes)
        return;
    DrawnSizes& own = *_sizes;
    BringUpToDate(own);
    const auto drawn = std::span(own._now).first(own._countNow);
    if (std::ranges::find(drawn, scale) != drawn.end())
        return;
    if (own._countNow < DrawnSizes::Most)
        own._now[own._countNow++] = scale;
    else
        own._overflowNow = true;
}

// A graphic that drew in the frame before has kept a size when it drew it then itself: a pop that follows another
// along the same curve has not. One that comes into sight, or draws more sizes than it keeps, goes by what anything
// drew.
bool DrawList::WasDrawnBefore(Vec2 scale) {
    const auto anywhere = [&] { return _scales.WasDrawnIn(scale, _frameNumber - 1); };
    if (!_sizes)
        return anywhere();
    DrawnSizes& own = *_sizes;
    BringUpToDate(own);
    if (!own._drewBefore)
        return anywhere();
    const auto drawn = std::span(own._before).first(own._countBefore);
    if (std::ranges::any_of(drawn, [&](Vec2 before) { return IsNear(before, scale); }))
        return true;
    return own._overflowBefore && anywhere();
}

void DrawList::BringUpToDate(DrawnSizes& sizes) const {
    if (sizes._frame == _frameNumber)
        return;
    sizes._drewBefore = sizes._frame + 1 == _frameNumber;
    sizes._before = sizes._now;
    sizes._countBefore = sizes._drewBefore ? sizes._countNow : 0;
    sizes._overflowBefore = sizes._drewBefore && sizes._overflowNow;
    sizes._countNow = 0;
    sizes._overflowNow = false;
    sizes._frame = _frameNumber;
}

namespace {

const FilterSteps& GetFilterSteps() {
    static const FilterSteps steps;
    return steps;
}

} // namespace

float DrawList::FilteredSize(float pixels) {
    return GetFilterSteps().SizeOf(pixels);
}

FilterStep DrawList::FilterStepOf(float pixels) {
    return GetFilterSteps().StepOf(pixels);
}

// What is filtered mostly stays on its step from one frame to the next, however it turns and grows.
Vec2 DrawList::FilteredSizes(Vec2 pixels) {
    if (!_sizes)
        return {FilteredSize(pixels.X), FilteredSize(pixels.Y)};
    std::array<FilterStep, 2>& steps = _sizes->_steps;
    for (const size_t axis : {0, 1}) {
        const float along = axis == 0 ? pixels.X : pixels.Y;
        if (!(along >= steps[axis].Low && along < steps[axis].High))
            steps[axis] = FilterStepOf(along);
    }
    return {steps[0].Size, steps[1].Size};
}

void DrawList::AddPatch(const Raster& raster, const Rect& source, const Rect& rect, const Paint& paint) {
    AddPatch(raster, source, rect, paint, true);
}

void DrawList::AddPatch(const Raster& raster, const Rect& source, const Rect& rect, const Frame& frame) {
    AddPatch(raster, source, rect, frame.Brush, frame.OnPixels);
}

void DrawList::AddPatch(const Raster& raster, const Rect& source, const Rect& rect, const Paint& paint, bool onPixels) {
    if (!_atRest)
        return AddShownPatch(raster, source, rect, paint, onPixels);
    Paint shown = paint;
    shown.ToScreen = _atRest->FromRest * paint.ToScreen;
    AddShownPatch(raster, source, rect, shown, onPixels);
}

void DrawList::AddShownPatch(const Raster& raster, const Rect& source, const Rect& rect, const Paint& paint,
                             bool onPixels) {
    // Clear texels cost as much as any others. Plain colour has no texels to speak of.
    if (source.IsEmpty())
        return AddPatchBehind(raster, source, rect, paint, 0);
    // A patch that takes a texel for each pixel is drawn as the pieces of its raster that show anything, each cut at
    // whole texels as a cover cuts it. Any other needs the texel around them for the filter.
    if (onPixels && raster.PieceCount > 0 && LandsTexelForPixel(paint.ToScreen, source, rect)) {
        // Where the patch is as large as its texels, as it mostly is, a piece lies as far from its corner as its texels
        // do from theirs, which whole numbers give exactly.
        const bool shifted = rect.Size() == source.Size();
        for (const Rect& piece : raster.GetPieces()) {
            if (shifted) {
                const Rect texels{{std::max(source.Min.X, piece.Min.X), std::max(source.Min.Y, piece.Min.Y)},
                                  {std::min(source.Max.X, piece.Max.X), std::min(source.Max.Y, piece.Max.Y)}};
                const Vec2 shift = rect.Min - source.Min;
                if (!texels.IsEmpty())
                    AddPatchBehind(raster, texels, {texels.Min + shift, texels.Max + shift}, paint, 0);
                continue;
            }
            Rect pieceSource = source;
            Rect pieceRect = rect;
            if (Trim(pieceSource, pieceRect, piece))
                AddPatchBehind(raster, pieceSource, pieceRect, paint, 0, true);
        }
        return;
    }
    Rect shownSource = source;
    Rect shownRect = rect;
    if (!Trim(shownSource, shownRect, raster.Shown))
        return;
    // Cut into the pieces that the filter reads, it fills each pixel as it would whole, where its pieces can take the
    // whole's map. Only what is kept: what moves is drawn anew in every frame, and each piece is tested against the
    // covers again.
    if (raster.FilteredPieceCount > 0 && (_keeping || _branch)) {
        if (const std::optional<Polygon::Whole> whole = WholeOf(raster, shownSource, shownRect, paint)) {
            for (const Rect& piece : raster.GetFilteredPieces()) {
                const Rect kept = shownSource.Intersection(piece);
                if (kept.IsEmpty())
                    continue;
                // Where a piece reaches the whole's side, it ends where the whole does, to the bit.
                const Vec2 low = shownRect.At(Divide(kept.Min - shownSource.Min, shownSource.Size()));
                const Vec2 high = shownRect.At(Divide(kept.Max - shownSource.Min, shownSource.Size()));
                const auto side = [](float texel, float wholeTexel, float place, float wholePlace) {
                    return texel == wholeTexel ? wholePlace : place;
                };
                const Rect pieceRect{{side(kept.Min.X, shownSource.Min.X, low.X, shownRect.Min.X),
                                      side(kept.Min.Y, shownSource.Min.Y, low.Y, shownRect.Min.Y)},
                                     {side(kept.Max.X, shownSource.Max.X, high.X, shownRect.Max.X),
                                      side(kept.Max.Y, shownSource.Max.Y, high.Y, shownRect.Max.Y)}};
                AddPatchBehind(raster, kept, pieceRect, paint, 0, false, &*whole);
            }
            return;
        }
    }
    AddPatchBehind(raster, shownSource, shownRect, paint, 0);
}

// Counter-clockwise from the lower left, each mapped as Affine::Apply maps a point, with the products that two corners
// share worked out once.
std::array<Vertex, 4> DrawList::CornersOf(const Raster& raster, const Rect& source, const Rect& rect,
                                          const Affine& map) {
    const Vec2 left = map.XAxis * rect.Min.X;
    const Vec2 right = map.XAxis * rect.Max.X;
    const Vec2 low = map.YAxis * rect.Min.Y;
    const Vec2 high = map.YAxis * rect.Max.Y;
    return {{{left + low + map.Origin, raster.TexelAt(source.Min)},
             {right + low + map.Origin, raster.TexelAt({source.Max.X, source.Min.Y})},
             {right + high + map.Origin, raster.TexelAt(source.Max)},
             {left + high + map.Origin, raster.TexelAt({source.Min.X, source.Max.Y})}}};
}

// A patch that stands upright, on the screen's axes to the bit, has its left edge at one place in every row; within
// the clip and outside any wedge nothing cuts it, so its map is that of its own corners.
std::optional<Polygon::Whole> DrawList::WholeOf(const Raster& raster, const Rect& source, const Rect& rect,
                                                const Paint& paint) const {
    const Affine& map = paint.ToScreen;
    if (map.XAxis.Y != 0 || map.YAxis.X != 0 || _wedge)
        return std::nullopt;
    const std::array<Vertex, 4> corners = CornersOf(raster, source, rect, map);
    const Rect& clip = _clips.back();
    const auto [left, right] = std::minmax(corners[0].Position.X, corners[1].Position.X);
    const auto [low, high] = std::minmax(corners[0].Position.Y, corners[3].Position.Y);
    if (!clip.Contains({left, low}) || !clip.Contains({right, high}))
        return std::nullopt;
    return Polygon::Whole{ScreenToTexels(corners), left};
}

// Covers before `cover` have been dealt with.
void DrawList::AddPatchBehind(const Raster& raster, const Rect& source, const Rect& rect, const Paint& paint,
                              size_t cover, bool piece, const Polygon::Whole* whole) {
    if (rect.IsEmpty())
        return;
    // Within a figure that the clip holds whole and no cover reaches, a part needs no bounds of its own: it is in
    // sight and within the clip, and nothing hides it.
    const bool unhindered = _allInSight && cover >= _covers.size();
    const Rect bounds = unhindered ? Rect() : paint.ToScreen.Apply(rect);
    if (!unhindered && !IsVisibleNow(bounds))
        return;
    for (; cover < _covers.size(); ++cover) {
        const Rect& hiding = _covers[cover];
        if (!hiding.Overlaps(bounds))
            continue;
        const bool acrossX = hiding.Min.X <= bounds.Min.X && hiding.Max.X >= bounds.Max.X;
        const bool acrossY = hiding.Min.Y <= bounds.Min.Y && hiding.Max.Y >= bounds.Max.Y;
        if (acrossX && acrossY)
            return;
        if (!IsUpright(paint.ToScreen) || !(whole || StepsTexelForPixel(source, bounds)) ||
            (!acrossX && !acrossY && !IsWorthCutting(hiding.Intersection(bounds))))
            continue;
        // The cover's edges on whole pixels within it, so that each piece lands texel for pixel as the whole does, in
        // the patch's own coordinates, where an axis may run backwards.
        const Vec2 hiddenMin{std::ceil(hiding.Min.X), std::ceil(hiding.Min.Y)};
        const Vec2 hiddenMax{std::floor(hiding.Max.X), std::floor(hiding.Max.Y)};
        if (hiddenMin.X >= hiddenMax.X || hiddenMin.Y >= hiddenMax.Y)
            continue;
        const Affine toLocal = paint.ToScreen.Inverse();
        const Vec2 one = toLocal.Apply(hiddenMin);
        const Vec2 other = toLocal.Apply(hiddenMax);
        const Vec2 low{std::min(one.X, other.X), std::min(one.Y, other.Y)};
        const Vec2 high{std::max(one.X, other.X), std::max(one.Y, other.Y)};
        // The parts of the patch before and after the cover, along the axis that it cuts.
        const auto addPart = [&](Vec2 from, Vec2 to) {
            const Rect part{from, to};
            if (part.IsEmpty())
                return;
            const Vec2 start = Divide(part.Min - rect.Min, rect.Size());
            const Vec2 end = Divide(part.Max - rect.Min, rect.Size());
            AddPatchBehind(raster, {source.At(start), source.At(end)}, part, paint, cover + 1, !source.IsEmpty(),
                           whole);
        };
        if (!acrossX && !acrossY) {
            // A cover in a corner or in the middle: the columns to either side of it, and below and above it.
            const float from = std::max(low.X, rect.Min.X);
            const float to = std::min(high.X, rect.Max.X);
            addPart(rect.Min, {from, rect.Max.Y});
            addPart({to, rect.Min.Y}, rect.Max);
            addPart({from, rect.Min.Y}, {to, std::min(low.Y, rect.Max.Y)});
            addPart({from, std::max(high.Y, rect.Min.Y)}, {to, rect.Max.Y});
        } else if (acrossY) {
            addPart(rect.Min, {std::min(low.X, rect.Max.X), rect.Max.Y});
            addPart({std::max(high.X, rect.Min.X), rect.Min.Y}, rect.Max);
        } else {
            addPart(rect.Min, {rect.Max.X, std::min(low.Y, rect.Max.Y)});
            addPart({rect.Min.X, std::max(high.Y, rect.Min.Y)}, rect.Max);
        }
        return;
    }

    Polygon& polygon = _batcher.Room();
    polygon.Tint = TintOf(paint);
    const std::array<Vertex, 4> corners = CornersOf(raster, source, rect, paint.ToScreen);
    std::ranges::copy(corners, polygon.Corners.begin());
    polygon.CornerCount = 4;
    polygon.PieceOf = whole ? std::optional(*whole) : std::nullopt;
    // A piece's corners come out of the cut a rounding away from the whole texels and pixels that they stand for,
    // unless it samples by its whole's map.
    if (piece && !whole) {
        for (Vertex& vertex : std::span(polygon.Corners).first(4))
            vertex = {Round(vertex.Position), Round(vertex.Texel)};
    }

    // Cutting the shapes themselves lets a clip stay in the same batch.
    if (const Rect& clip = _clips.back(); !unhindered && (!clip.Contains(bounds.Min) || !clip.Contains(bounds.Max))) {
        for (const HalfPlane& side :
             {HalfPlane{clip.Min, {1, 0}}, {clip.Min, {0, 1}}, {clip.Max, {-1, 0}}, {clip.Max, {0, -1}}})
            Cut(polygon, side);
    }
    if (_wedge) {
        Cut(polygon, {_wedge->Tip, {_wedge->From.Y, -_wedge->From.X}});
        Cut(polygon, {_wedge->Tip, {-_wedge->To.Y, _wedge->To.X}});
    }
    const int64_t pixels = _batcher.AddRoom(*raster.Sheet);
    if (polygon.CornerCount < 3)
        return;
    if (_keeping)
        KeepPolygons(*_keeping, raster.Sheet, {&polygon, 1}, pixels);
    if (_branch)
        KeepPolygons(_branch->_output, raster.Sheet, {&polygon, 1}, pixels);
}

void DrawList::KeepPolygons(Kept& kept, Texture* sheet, std::span<const Polygon> polygons, int64_t pixels) {
    std::vector<Kept::Run>& runs = kept._runs;
    if (runs.empty() || runs.back().Sheet != sheet)
        runs.push_back({sheet, 0, 0});
    runs.back().Count += polygons.size();
    runs.back().Pixels += pixels;
    kept._polygons.insert(kept._polygons.end(), polygons.begin(), polygons.end());
}

// Within a frame a size is on the pixel grid or not, so one that repeats is noted once.
void DrawList::KeepScale(Kept& kept, Vec2 scale, bool onPixels) {
    if (kept._scales.empty() || kept._scales.back().Value != scale || kept._scales.back().OnPixels != onPixels)
        kept._scales.push_back({scale, onPixels});
}

// A text asks for the same letter again and again.
void DrawList::KeepRaster(Kept& kept, const RasterKey& key, const Raster& raster) {
    if (kept._rasters.empty() || kept._rasters.back().GetKey() != key)
        kept._rasters.emplace_back(key, raster);
}

void DrawList::KeepRaster(Kept& kept, const Atlas::Found& found) {
    if (kept._rasters.empty() || kept._rasters.back().GetKey() != found.GetKey())
        kept._rasters.push_back(found);
}

// Cutting a patch around a cover that lies within it adds polygons, which only pays for a large part hidden.
bool DrawList::IsWorthCutting(const Rect& hidden) {
    constexpr float SmallestHidden = 256;
    return hidden.Width() * hidden.Height() >= SmallestHidden;
}

Pixel DrawList::TintOf(const Paint& paint) {
    if (paint.Tint != _lastTint || paint.Grey != _lastGrey) {
        _lastTint = paint.Tint;
        _lastGrey = paint.Grey;
        _lastPixel = paint.Grey ? ToGrey(ToPixel(paint.Tint)) : ToPixel(paint.Tint);
    }
    return _lastPixel;
}

bool DrawList::IsWorthDrawing(const Rect& rect, const Paint& paint) const {
    const float area = rect.Width() * rect.Height() * std::abs(paint.ToScreen.Determinant());
    return paint.Tint.A > 0 && !rect.IsEmpty() && area > Noise &&
           (_allInSight || IsVisible(paint.ToScreen.Apply(rect)));
}

void DrawList::AddPlain(const Rect& rect, const Paint& paint) {
    const Frame frame(rect, paint, paint.Snap && IsUpright(paint.ToScreen));
    AddPatch(_batcher.GetWhite(), {}, {{}, frame.Size}, frame.Brush);
}

std::optional<Raster> DrawList::FetchPicture(const Sprite& sprite, Vec2 pixels, const Frame& frame, Sliced sliced) {
    const Vec2 size = RoundUp(frame.OnPixels ? pixels : FilteredSizes(pixels));
    const Picture& picture = *sprite.GetPicture();
    const float largest = picture.GetShape().LargestRaster;
    const int width = ToInt(std::max(std::min(size.X, largest), 1.0f));
    const int height = ToInt(std::max(std::min(size.Y, largest), 1.0f));
    const bool grey = frame.Brush.Grey;
    const RasterKey key{picture.GetId(), {width, height, grey}};
    if (const Raster* known = FindPicture(key)) {
        NoteFetched(key, *known);
        return *known;
    }
    if (_workers)
        return FetchFromWorkers(picture, key, sliced);
    const Raster raster = _batcher.Store(key, [&] {
        Bitmap bitmap = picture.Rasterise(width, height);
        if (sliced == Sliced::Yes)
            picture.NoteShownSlices(bitmap);
        if (grey)
            bitmap.TurnGrey();
        return bitmap;
    }());
    NoteFetched(key, raster);
    return raster;
}

const Raster* DrawList::FindPicture(const RasterKey& key) {
    return _sizes ? _batcher.Find(key, _sizes->_picture) : _batcher.Find(key);
}

std::optional<Raster> DrawList::FetchFromWorkers(const Picture& picture, const RasterKey& key, Sliced sliced) {
    const auto [width, height, grey, unused] = key.Variant;
    std::optional<Bitmap> done = _workers->Take(key, [&] {
        // The worker holds the picture for as long as it draws it.
        return [shown = picture.shared_from_this(), width, height, grey] {
            Bitmap bitmap = shown->Rasterise(width, height);
            if (grey)
                bitmap.TurnGrey();
            return bitmap;
        };
    });
    if (done) {
        // Grey keeps every pixel's alpha, which alone tells where a slice shows.
        if (sliced == Sliced::Yes)
            picture.NoteShownSlices(*done);
        const Raster raster = _batcher.Store(key, *done);
        _rendered[key.Source].push_back(key);
        NoteFetched(key, raster);
        return raster;
    }
    // What is drawn from a stand-in, or left out, must be drawn anew once the rendering is in.
    _keeping = nullptr;
    SpoilBranch();
    if (const Raster* standIn = FindStandIn(key))
        return *standIn;
    return std::nullopt;
}

const Raster* DrawList::FindStandIn(const RasterKey& key) {
    const auto sizes = _rendered.find(key.Source);
    if (sizes == _rendered.end())
        return nullptr;
    std::vector<RasterKey>& keys = sizes->second;
    const auto areaOf = [](const RasterKey& size) { return static_cast<int64_t>(size.Variant[0]) * size.Variant[1]; };
    const int64_t wanted = areaOf(key);
    while (true) {
        const RasterKey* nearest = nullptr;
        for (const RasterKey& size : keys) {
            if (size.Variant[2] == key.Variant[2] &&
                (!nearest || std::abs(areaOf(size) - wanted) < std::abs(areaOf(*nearest) - wanted)))
                nearest = &size;
        }
        if (!nearest)
            return nullptr;
        if (const Raster* place = _batcher.Find(*nearest))
            return place;
        // The atlas gave it up.
        keys.erase(keys.begin() + (nearest - keys.data()));
        if (keys.empty()) {
            _rendered.erase(sizes);
            return nullptr;
        }
    }
}

void DrawList::NoteFetched(const RasterKey& key, const Raster& raster) {
    if (_keeping)
        KeepRaster(*_keeping, key, raster);
    if (_branch)
        KeepRaster(_branch->_output, key, raster);
}

bool DrawList::Replay(Kept& kept) {
    if (kept._list != this || _wedge || kept._clip != _clips.back() || kept._covers != _coversKey)
        return false;
    // A size is kept on the pixel grid only while it was drawn in the frame before, and the atlas lets go of what no
    // frame uses: so both are told of all that is sent again, as if it had been drawn anew.
    for (Atlas::Found& fetched : kept._rasters) {
        if (!_batcher.Holds(fetched))
            return false;
    }
    if (_settling == Settling::AfterOneFrame) {
        // What was sent in the frame before noted all of its sizes there, so they are on the pixel grid now.
        if (kept._sent + 1 == _frameNumber) {
            if (!kept._onPixels)
                return false;
        } else if (!std::ranges::all_of(kept._scales, [this](const Kept::Scale& scale) {
                       return _scales.WasDrawnIn(scale.Value, _frameNumber - 1) == scale.OnPixels;
                   })) {
            return false;
        }
        for (const Kept::Scale& scale : kept._scales)
            NoteScale(scale.Value);
    }
    const Polygon* first = kept._polygons.data();
    for (const Kept::Run& run : kept._runs) {
        _batcher.AddAgain(*run.Sheet, {first, run.Count}, run.Pixels);
        if (_branch)
            KeepPolygons(_branch->_output, run.Sheet, {first, run.Count}, run.Pixels);
        first += run.Count;
    }
    kept._sent = _frameNumber;
    if (_branch) {
        Kept& branch = _branch->_output;
        for (const Atlas::Found& fetched : kept._rasters)
            KeepRaster(branch, fetched);
        for (const Kept::Scale& scale : kept._scales)
            KeepScale(branch, scale.Value, scale.OnPixels);
    }
    return true;
}

void DrawList::MarkShown(Shown& shown) {
    shown = {this, _frameNumber};
    if (_branch)
        _branch->_shown.push_back(&shown);
}

bool DrawList::Replay(KeptBranch& kept) {
    if (!Replay(kept._output))
        return false;
    for (DrawnSizes* sizes : kept._sizes)
        sizes->_frame = _frameNumber;
    for (Shown* shown : kept._shown)
        *shown = {this, _frameNumber};
    if (_branch) {
        _branch->_sizes.insert(_branch->_sizes.end(), kept._sizes.begin(), kept._sizes.end());
        _branch->_shown.insert(_branch->_shown.end(), kept._shown.begin(), kept._shown.end());
    }
    return true;
}

void DrawList::BeginBranch(KeptBranch& kept) {
    Restart(kept._output);
    kept._sizes.clear();
    kept._shown.clear();
    kept._spoilt = _wedge.has_value();
    _branch = &kept;
}

void DrawList::EndBranch() {
    KeptBranch& kept = *std::exchange(_branch, nullptr);
    if (kept._spoilt)
        return kept.Forget();
    // Each raster and size is checked and noted once, however many graphics drew it.
    Kept& output = kept._output;
    const auto byKey = [](const Atlas::Found& fetched) -> const RasterKey& { return fetched.GetKey(); };
    std::ranges::sort(output._rasters, [&](const Atlas::Found& one, const Atlas::Found& other) {
        const RasterKey& a = byKey(one);
        const RasterKey& b = byKey(other);
        return a.Source != b.Source ? a.Source < b.Source : a.Variant < b.Variant;
    });
    output._rasters.erase(std::ranges::unique(output._rasters, {}, byKey).begin(), output._rasters.end());
    const auto byValue = [](const Kept::Scale& one, const Kept::Scale& other) {
        const Vec2 a = one.Value;
        const Vec2 b = other.Value;
        return a.X != b.X ? a.X < b.X : a.Y != b.Y ? a.Y < b.Y : one.OnPixels < other.OnPixels;
    };
    std::ranges::sort(output._scales, byValue);
    output._scales.erase(std::ranges::unique(output._scales,
                                             [](const Kept::Scale& one, const Kept::Scale& other) {
                                                 return one.Value == other.Value && one.OnPixels == other.OnPixels;
                                             })
                             .begin(),
                         output._scales.end());
    // Only those that noted a size in this frame count as drawn when it is sent again; the others never asked.
    std::erase_if(kept._sizes, [&](const DrawnSizes* sizes) { return sizes->_frame != _frameNumber; });
    Seal(output);
}

void DrawList::BeginKeeping(Kept& kept) {
    Restart(kept);
    _keeping = _wedge ? nullptr : &kept;
}

void DrawList::EndKeeping() {
    if (_keeping)
        Seal(*_keeping);
    _keeping = nullptr;
}

void DrawList::Restart(Kept& kept) {
    // The batch may still read what it sent in this frame.
    if (kept._sent == _frameNumber)
        _batcher.Own();
    kept._list = nullptr;
    kept._clip = _clips.back();
    kept._covers = _coversKey;
    kept._scales.clear();
    kept._rasters.clear();
    kept._runs.clear();
    kept._polygons.clear();
}

void DrawList::Seal(Kept& kept) {
    kept._list = this;
    kept._sent = _frameNumber;
    kept._onPixels = std::ranges::all_of(kept._scales, [](const Kept::Scale& scale) { return scale.OnPixels; });
}

void DrawList::Scales::Note(Vec2 scale, uint64_t frame) {
    if (!_slots.empty()) {
        if (Slot& slot = _slots[Place(scale)]; slot.Last != 0) {
            if (slot.Last != frame) {
                slot.Before = slot.Last;
                slot.Last = frame;
            }
            return;
        }
    }
    // At most three quarters full, so that a search soon comes to a free slot.
    if (4 * (_used + 1) > 3 * _slots.size())
        Rebuild(frame);
    _slots[Place(scale)] = {scale, frame, 0};
    ++_used;
}

bool DrawList::Scales::WasDrawnIn(Vec2 scale, uint64_t frame) const {
    if (_slots.empty())
        return false;
    const Slot& slot = _slots[Place(scale)];
    return slot.Last != 0 && (slot.Last == frame || slot.Before == frame);
}

// The slot that holds the size, or the free one where it would go.
size_t DrawList::Scales::Place(Vec2 scale) const {
    // Equal sizes have equal bits, once a zero's sign is dropped.
    const uint64_t bits = (static_cast<uint64_t>(std::bit_cast<uint32_t>(scale.X + 0.0f)) << 32) |
                          std::bit_cast<uint32_t>(scale.Y + 0.0f);
    const size_t mask = _slots.size() - 1;
    size_t place = static_cast<size_t>((bits * 0x9e3779b97f4a7c15u) >> 32) & mask;
    while (_slots[place].Last != 0 && _slots[place].Scale != scale)
        place = (place + 1) & mask;
    return place;
}

void DrawList::Scales::Rebuild(uint64_t frame) {
    constexpr size_t Fewest = 64;
    const auto kept = [frame](const Slot& slot) { return slot.Last != 0 && slot.Last + 1 >= frame; };
    const auto live = static_cast<size_t>(std::ranges::count_if(_slots, kept));
    size_t size = std::max(_slots.size(), Fewest);
    while (4 * (live + 1) > 2 * size)
        size *= 2;
    _spare.assign(size, {});
    std::swap(_slots, _spare);
    _used = 0;
    for (const Slot& slot : _spare) {
        if (kept(slot)) {
            _slots[Place(slot.Scale)] = slot;
            ++_used;
        }
    }
}

void DrawList::NarrowCovers(const Rect& pixels) {
    const Rect& clip = _clips.back();
    const Rect shown = ToShown(pixels);
    _allInSight = !clip.IsEmpty() && clip.Contains(shown.Min) && clip.Contains(shown.Max);
    _allCovers = _covers;
    _narrowedCovers.clear();
    std::ranges::copy_if(_covers, std::back_inserter(_narrowedCovers),
                         [&pixels](const Rect& cover) { return cover.Overlaps(pixels); });
    _covers = _narrowedCovers;
}

uint64_t DrawList::AddToCoversKey(uint64_t key, const Rect& cover) {
    // FNV-1a over the rectangles' bits.
    constexpr uint64_t Prime = 1099511628211u;
    for (const float edge : {cover.Min.X, cover.Min.Y, cover.Max.X, cover.Max.Y}) {
        key ^= std::bit_cast<uint32_t>(edge);
        key *= Prime;
    }
    return key;
}

} // namespace tillside
