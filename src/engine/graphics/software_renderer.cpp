#include "engine/base/numbers.h"
#include "engine/graphics/changed_area.h"
#include "engine/graphics/kept_tiles.h"
#include "engine/graphics/native.h"
#include "engine/graphics/renderer.h"

#include <SDL_surface.h>
#include <SDL_video.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

// SDL's own software renderer samples the nearest texel and truncates vertices, which frays whatever turns or scales.

namespace tillside {
namespace {

// Two channels of a pixel are worked on at once, with room for a product between them.
constexpr Pixel EvenChannels = 0x00ff00ff;
constexpr Pixel WholeWeight = 256;

// Texel coordinates step along a row as fixed-point numbers.
constexpr int FractionBits = 16;
constexpr int64_t OneTexel = 1 << FractionBits;

Pixel Mix(Pixel from, Pixel to, Pixel weight) {
    const Pixel rest = WholeWeight - weight;
    const Pixel even = (from & EvenChannels) * rest + (to & EvenChannels) * weight;
    const Pixel odd = (from >> 8 & EvenChannels) * rest + (to >> 8 & EvenChannels) * weight;
    return (even >> 8 & EvenChannels) | (odd & ~EvenChannels);
}

// Pixels are worked on several at a time, with room for a product in each of their channels: four in vectors of 16
// bytes on any processor, eight in vectors of 32 where it has AVX2. Every helper that takes or gives such a vector is
// inlined, so none crosses a call between code built for one and for the other.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wpsabi"
template <size_t Count>
using Pixels = Pixel __attribute__((vector_size(Count * sizeof(Pixel))));
template <size_t Count>
using Words = uint16_t __attribute__((vector_size(Count * sizeof(Pixel))));
using Quad = Pixels<4>;
constexpr size_t QuadPixels = 4;
constexpr size_t WidePixels = 8;

template <class Vector>
constexpr size_t CountOf = sizeof(Vector) / sizeof(Pixel);

// 0, 1, 2 and on, one in each lane.
template <size_t Count>
[[gnu::always_inline]] inline Pixels<Count> Lanes() {
    if constexpr (Count == QuadPixels)
        return Pixels<Count>{0, 1, 2, 3};
    else
        return Pixels<Count>{0, 1, 2, 3, 4, 5, 6, 7};
}

// Each channel times a weight of up to WholeWeight: blue and red by the first weights, green and alpha by the second.
template <class Vector>
[[gnu::always_inline]] inline Vector Scale(Vector pixels, Vector evenWeights, Vector oddWeights) {
    using Word = Words<CountOf<Vector>>;
    const auto words = std::bit_cast<Word>(pixels);
    const Word even = (words & 0xff) * std::bit_cast<Word>(evenWeights);
    const Word odd = (words >> 8) * std::bit_cast<Word>(oddWeights);
    return std::bit_cast<Vector>(Word(even >> 8 | (odd & 0xff00)));
}

// Per pixel, `from` and `to` mixed by a weight of up to WholeWeight given in both halves of its lane, as Mix does.
template <class Vector>
[[gnu::always_inline]] inline Vector MixQuads(Vector from, Vector to, Vector weights) {
    using Word = Words<CountOf<Vector>>;
    const auto fromWords = std::bit_cast<Word>(from);
    const auto toWords = std::bit_cast<Word>(to);
    const auto weight = std::bit_cast<Word>(weights);
    const Word rest = WholeWeight - weight;
    const Word even = (fromWords & 0xff) * rest + (toWords & 0xff) * weight;
    const Word odd = (fromWords >> 8) * rest + (toWords >> 8) * weight;
    return std::bit_cast<Vector>(Word(even >> 8 | (odd & 0xff00)));
}

// Two texels side by side.
using Pair = Pixel __attribute__((vector_size(8)));

// The texel at each place and the one to its right, each read with the other: the left ones, then the right.
template <size_t Count>
[[gnu::always_inline]] inline std::pair<Pixels<Count>, Pixels<Count>> ReadPairs(const Pixel* const (&at)[Count]) {
    Pair pairs[Count];
    for (size_t lane = 0; lane < Count; ++lane)
        std::memcpy(&pairs[lane], at[lane], sizeof(Pair));
    const Quad first = __builtin_shufflevector(pairs[0], pairs[1], 0, 1, 2, 3);
    const Quad second = __builtin_shufflevector(pairs[2], pairs[3], 0, 1, 2, 3);
    if constexpr (Count == QuadPixels) {
        return {__builtin_shufflevector(first, second, 0, 2, 4, 6), __builtin_shufflevector(first, second, 1, 3, 5, 7)};
    } else {
        const Quad third = __builtin_shufflevector(pairs[4], pairs[5], 0, 1, 2, 3);
        const Quad fourth = __builtin_shufflevector(pairs[6], pairs[7], 0, 1, 2, 3);
        const Pixels<Count> low = __builtin_shufflevector(first, second, 0, 1, 2, 3, 4, 5, 6, 7);
        const Pixels<Count> high = __builtin_shufflevector(third, fourth, 0, 1, 2, 3, 4, 5, 6, 7);
        return {__builtin_shufflevector(low, high, 0, 2, 4, 6, 8, 10, 12, 14),
                __builtin_shufflevector(low, high, 1, 3, 5, 7, 9, 11, 13, 15)};
    }
}

// The weights of fixed-point places, as WeightOf gives them, in both halves of each lane.
template <class Vector>
[[gnu::always_inline]] inline Vector WeightsOf(Vector places) {
    const Vector weights = places >> (16 - 8) & 0xff;
    return weights | weights << 16;
}

// Lays tinted texels over pixels.
class Blender {
public:
    explicit Blender(Pixel tint)
        : _evenTint((tint & EvenChannels) + OneInEach),
          _oddTint((tint >> 8 & EvenChannels) + OneInEach),
          _isTinted(tint != WhitePixel) {}

    // Works on `Count` pixels at a time.
    template <size_t Count>
    [[gnu::always_inline]] void Blend(std::span<Pixel> run, const Pixel* texels) const {
        if (_isTinted)
            Blend<true, Count>(run, texels);
        else
            Blend<false, Count>(run, texels);
    }

private:
    static constexpr Pixel OneInEach = 0x00010001;

    template <bool Tinted, size_t Count>
    [[gnu::always_inline]] void Blend(std::span<Pixel> run, const Pixel* texels) const {
        if constexpr (Count > QuadPixels) {
            if (run.size() < Count) {
                Blend<Tinted, QuadPixels>(run, texels);
                return;
            }
        }
        if (run.size() > Count && run.size() % Count != 0) {
            BlendOverlapping<Tinted, Count>(run, texels);
            return;
        }
        size_t at = BlendVectors<Tinted, Count>(run, texels, 0);
        for (; at < run.size(); ++at)
            run[at] = Over<Tinted>(Quad{run[at]}, Quad{texels[at]})[0];
    }

    // A run of more than `Count` pixels that whole vectors do not fill: its last whole vector, which overlaps the
    // others, is blended over the pixels as they were before the others are, and stored after them, so that it lays
    // the same pixels over those that they laid.
    template <bool Tinted, size_t Count>
    [[gnu::always_inline]] void BlendOverlapping(std::span<Pixel> run, const Pixel* texels) const {
        using Vector = Pixels<Count>;
        const size_t back = run.size() - Count;
        Vector below;
        Vector above;
        std::memcpy(&below, &run[back], sizeof(Vector));
        std::memcpy(&above, texels + back, sizeof(Vector));
        const Vector last = Over<Tinted>(below, above);
        BlendVectors<Tinted, Count>(run, texels, 0);
        std::memcpy(&run[back], &last, sizeof(Vector));
    }

    // From `at`, as many whole vectors as the run holds; gives where they end. White scales each channel by a whole
    // weight, which leaves the texels as they are.
    template <bool Tinted, size_t Count>
    [[gnu::always_inline]] size_t BlendVectors(std::span<Pixel> run, const Pixel* texels, size_t at) const {
        using Vector = Pixels<Count>;
        for (; at + Count <= run.size(); at += Count) {
            Vector above;
            std::memcpy(&above, texels + at, sizeof(Vector));
            if constexpr (Tinted)
                above = Scale(above, Vector{} + _evenTint, Vector{} + _oddTint);
            // Opaque texels hide what lies below them, and clear ones leave it as it is, as Over would.
            if (__builtin_reduce_and((above >> 24) == 0xff) != 0) {
                std::memcpy(&run[at], &above, sizeof(Vector));
                continue;
            }
            if (__builtin_reduce_or(above) == 0)
                continue;
            Vector below;
            std::memcpy(&below, &run[at], sizeof(Vector));
            below = Over<false>(below, above);
            std::memcpy(&run[at], &below, sizeof(Vector));
        }
        return at;
    }

    template <bool Tinted, class Vector>
    [[gnu::always_inline]] Vector Over(Vector below, Vector texels) const {
        const Vector above = Tinted ? Scale(texels, Vector{} + _evenTint, Vector{} + _oddTint) : texels;
        const Vector rest = WholeWeight - (above >> 24);
        const Vector weights = rest | rest << 16;
        return above + Scale(below, weights, weights);
    }

    Pixel _evenTint;
    Pixel _oddTint;
    bool _isTinted;
};

// The first pixel whose centre lies at or after the edge, so that polygons which share it neither overlap nor gape.
int PixelAfter(float edge, int limit) {
    // The ceiling taken within the limits, where truncation is the floor; NaN gives 0.
    const float centre = edge - 0.5f;
    if (!(centre > 0))
        return 0;
    if (centre >= static_cast<float>(limit))
        return limit;
    const int whole = static_cast<int>(centre);
    return whole + (static_cast<float>(whole) < centre ? 1 : 0);
}

// From where to where the polygon covers the line at height `y`.
std::pair<float, float> SpanAt(std::span<const Vertex> corners, float y) {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    Vec2 previous = corners.back().Position;
    for (const Vertex& corner : corners) {
        const bool rises = previous.Y < corner.Position.Y;
        const Vec2 low = rises ? previous : corner.Position;
        const Vec2 high = rises ? corner.Position : previous;
        if (low.Y <= y && y < high.Y) {
            const float x = Lerp(low.X, high.X, (y - low.Y) / (high.Y - low.Y));
            left = std::min(left, x);
            right = std::max(right, x);
        }
        previous = corner.Position;
    }
    return {left, right};
}

// Where every edge of the polygon is upright or level, the rectangle that it is, which in each row from its bottom to
// its top reaches from its left to its right, as SpanAt finds it.
std::optional<Rect> UprightBounds(std::span<const Vertex> corners) {
    Rect bounds{corners[0].Position, corners[0].Position};
    Vec2 previous = corners.back().Position;
    for (const Vertex& corner : corners) {
        const Vec2 at = corner.Position;
        if (!std::isfinite(at.X) || !std::isfinite(at.Y) || (previous.X != at.X && previous.Y != at.Y))
            return std::nullopt;
        bounds.Min = {std::min(bounds.Min.X, at.X), std::min(bounds.Min.Y, at.Y)};
        bounds.Max = {std::max(bounds.Max.X, at.X), std::max(bounds.Max.Y, at.Y)};
        previous = at;
    }
    return bounds;
}

// Texels from column `Left` and row `Top`, rows counted from the top as in a Bitmap.
struct TexelBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Overlaps(const TexelBox& other) const {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }
};

// The least and the most of each of the corners' coordinates, on the screen and in the texture.
struct Extent {
    Vertex Least;
    Vertex Most;
};

Extent ExtentOf(std::span<const Vertex> corners) {
    Extent extent{corners[0], corners[0]};
    for (const Vertex& corner : corners.subspan(1)) {
        const auto widen = [](Vec2& least, Vec2& most, Vec2 point) {
            least = {std::min(least.X, point.X), std::min(least.Y, point.Y)};
            most = {std::max(most.X, point.X), std::max(most.Y, point.Y)};
        };
        widen(extent.Least.Position, extent.Most.Position, corner.Position);
        widen(extent.Least.Texel, extent.Most.Texel, corner.Texel);
    }
    return extent;
}

// The floor as an int, as ToInt takes it; within an int, from the truncation, without the library's call.
int FloorToInt(float value) {
    constexpr float Limit = 2147483648.0f;
    if (!(value > -Limit && value < Limit))
        return ToInt(std::floor(value));
    const int whole = static_cast<int>(value);
    return whole - (value < static_cast<float>(whole) ? 1 : 0);
}

// The texels that filtering may read for a polygon.
TexelBox TexelsOf(const Extent& extent) {
    // Filtering reads a texel on each side, and fixed-point steps may stray a little further.
    constexpr float Reach = 2;
    return {FloorToInt(extent.Least.Texel.X - Reach), FloorToInt(extent.Least.Texel.Y - Reach),
            FloorToInt(extent.Most.Texel.X + Reach) + 1, FloorToInt(extent.Most.Texel.Y + Reach) + 1};
}

class SoftwareTexture;

// Whatever is written into a texture while a frame draws from it.
class TextureWrites {
public:
    virtual ~TextureWrites() = default;
    // Before the texels in `box` change. Gives a number that no write has had before.
    virtual uint64_t BeforeWriting(const SoftwareTexture& texture, const TexelBox& box) = 0;
};

class SoftwareTexture final : public Texture {
public:
    // `made` is a number that no write has had before.
    SoftwareTexture(TextureWrites& writes, int width, int height, uint64_t made)
        : _writes(writes),
          _lastWrite(made),
          _texels(width, height),
          _cellColumns((width + CellSide - 1) / CellSide),
          _cellWrites(static_cast<size_t>(_cellColumns * ((height + CellSide - 1) / CellSide))) {}

    void Write(const Bitmap& bitmap, int left, int top) override {
        NoteWrite({left, top, left + bitmap.GetWidth(), top + bitmap.GetHeight()});
        _texels.Paste(bitmap, left, top);
    }
    void WriteWithRim(const Bitmap& bitmap, int left, int top) override {
        NoteWrite({left, top, left + bitmap.GetWidth() + 2, top + bitmap.GetHeight() + 2});
        _texels.PasteWithRim(bitmap, left, top);
    }

    // Differs whenever any of these texels has changed, also from what any other texture's texels have had: each
    // write takes a number larger than any before, in any texture, so the largest of the cells' grows with every write.
    uint64_t GetVersion(const TexelBox& box) const {
        uint64_t version = 0;
        ForEachCell(box, [&](size_t cell) { version = std::max(version, _cellWrites[cell]); });
        return version;
    }
    // The number of the last write, or of the texture's making before any: what the texture held when a later number
    // was given out, it still holds.
    uint64_t GetLastWrite() const { return _lastWrite; }

    // A point of the texture and a step along a line of it, in fixed point.
    struct Walk {
        int64_t U = 0;
        int64_t V = 0;
    };

    // The step from one sample of a line to the next, the same for every line of a polygon.
    static Walk StepOf(Vec2 step) { return {ToFixed(step.X), ToFixed(step.Y)}; }

    // Where the samples of a line from `start` begin.
    static Walk StartOf(Vec2 start) { return {StartOf(start.X), StartOf(start.Y)}; }
    // The same for one coordinate.
    static int64_t StartOf(float start) {
        // Half a step of the filter's weight, so that a texel's centre falls on that texel alone.
        constexpr int64_t Rounding = OneTexel / WholeWeight / 2;
        return ToFixed(start - 0.5f) + Rounding;
    }

    // A line of the texture from `start` by `step`, as many samples as `room` holds, less the first `skipped`. They lie
    // there or in the texture, and are the same as those of the whole line. Samples `Count` at a time.
    template <size_t Count>
    [[gnu::always_inline]] const Pixel* ReadLine(Walk start, Walk step, int skipped, std::span<Pixel> room) const {
        int64_t u = start.U + step.U * skipped;
        int64_t v = start.V + step.V * skipped;
        const int64_t lastU = u + step.U * (std::ssize(room) - 1);
        const int64_t lastV = v + step.V * (std::ssize(room) - 1);

        if (const Pixel* texels = step.U == OneTexel && step.V == 0 ? FindWholeTexels(u, v, room.size()) : nullptr)
            return texels;
        if (step.V == 0 && IsFlat<Count>(u, lastU, v)) {
            std::ranges::fill(room, Sample(u, v));
            return room.data();
        }
        // Within the texture from end to end, the four texels around each sample need no clamping, and on a level line
        // they lie in the same two rows.
        if (!IsWithin(u, v) || !IsWithin(lastU, lastV))
            SampleLine<true, Count>(u, v, step, room);
        else if (step.V == 0)
            SampleLevelLine<Count>(u, v, step.U, room);
        else
            SampleLine<false, Count>(u, v, step, room);
        return room.data();
    }

    // Asks the memory ahead for the texels around the samples of a line from `from` to `to`, which a later row will
    // read: the rows of a picture lie far apart in the texture, so that a row's texels are seldom at hand when it is
    // filled. Only a hint, so its ends and its middle are enough; and as a hint never faults, a place off the texture
    // is not clamped to it, and is worked out as a number, not a pointer into the texels.
    void Prefetch(Walk from, Walk to) const {
        const auto texels = reinterpret_cast<uintptr_t>(_texels.Row(0));
        const auto width = static_cast<int64_t>(_texels.GetWidth());
        for (const Walk point : {from, Walk{(from.U + to.U) >> 1, (from.V + to.V) >> 1}, to}) {
            const int64_t upper = (point.V >> FractionBits) * width + (point.U >> FractionBits);
            __builtin_prefetch(reinterpret_cast<const void*>(texels + static_cast<uintptr_t>(upper) * sizeof(Pixel)));
            __builtin_prefetch(
                reinterpret_cast<const void*>(texels + static_cast<uintptr_t>(upper + width) * sizeof(Pixel)));
        }
    }

private:
    static int64_t ToFixed(float texels) {
        // Rounded half away from zero; what lies beyond an int saturates, and NaN gives 0, as ToInt has it.
        const double fixed = texels * OneTexel + std::copysign(0.5, texels);
        constexpr double Largest = std::numeric_limits<int>::max();
        return std::abs(fixed) < Largest ? static_cast<int>(fixed) : ToInt(fixed);
    }
    static Pixel WeightOf(int64_t fixed) { return static_cast<Pixel>(fixed >> (FractionBits - 8)) & 0xff; }

    // The texels from a point to the right, if it is a texel's centre: these need no filter.
    const Pixel* FindWholeTexels(int64_t u, int64_t v, size_t count) const {
        const int64_t x = u >> FractionBits;
        const int64_t y = v >> FractionBits;
        const bool isInside =
            x >= 0 && x + static_cast<int64_t>(count) < _texels.GetWidth() && y >= 0 && y + 1 < _texels.GetHeight();
        return isInside && WeightOf(u) == 0 && WeightOf(v) == 0 ? _texels.Row(static_cast<int>(y)) + x : nullptr;
    }

    // Whether a level line has one colour from end to end, as in the stretched middle of a panel. Tests `Count`
    // texels of each row at a time, its ends first, where most lines of more than one colour differ.
    template <size_t Count>
    [[gnu::always_inline]] bool IsFlat(int64_t fromU, int64_t toU, int64_t v) const {
        using Vector = Pixels<Count>;
        const Pixel* upper = CornerAt(std::min(fromU, toU), v);
        const Pixel* lower = upper + _texels.GetWidth();
        // The texels from the first to the one right of the last.
        const auto count = static_cast<size_t>(CornerAt(std::max(fromU, toU), v) - upper) + 2;
        const Pixel upperColour = upper[0];
        const Pixel lowerColour = lower[0];
        if (upper[count - 1] != upperColour || lower[count - 1] != lowerColour)
            return false;
        size_t at = 0;
        for (; at + Count <= count; at += Count) {
            Vector uppers;
            Vector lowers;
            std::memcpy(&uppers, upper + at, sizeof(Vector));
            std::memcpy(&lowers, lower + at, sizeof(Vector));
            if (__builtin_reduce_and((uppers == upperColour) & (lowers == lowerColour)) == 0)
                return false;
        }
        for (; at < count; ++at)
            if (upper[at] != upperColour || lower[at] != lowerColour)
                return false;
        return true;
    }

    // The upper left of the four texels around a point; a point off the texture takes the nearest four.
    template <bool Clamped = true>
    [[gnu::always_inline]] const Pixel* CornerAt(int64_t u, int64_t v) const {
        int x = static_cast<int>(u >> FractionBits);
        int y = static_cast<int>(v >> FractionBits);
        if constexpr (Clamped) {
            x = std::clamp(x, 0, _texels.GetWidth() - 2);
            y = std::clamp(y, 0, _texels.GetHeight() - 2);
        }
        return _texels.Row(y) + x;
    }

    // Whether the four texels around a point lie in the texture.
    bool IsWithin(int64_t u, int64_t v) const {
        const int64_t x = u >> FractionBits;
        const int64_t y = v >> FractionBits;
        return x >= 0 && x <= _texels.GetWidth() - 2 && y >= 0 && y <= _texels.GetHeight() - 2;
    }

    // The low bits of a fixed-point place, which hold its weight.
    static Pixel LowBits(int64_t fixed) { return static_cast<Pixel>(fixed); }

    // The low bits of the places from `from` on by `by`, one in each lane.
    template <class Vector>
    [[gnu::always_inline]] static Vector PlacesOf(int64_t from, int64_t by) {
        return LowBits(from) + Lanes<CountOf<Vector>>() * LowBits(by);
    }

    // As SampleLine, along a row of the texture that lies within it.
    template <size_t Count>
    [[gnu::always_inline]] void SampleLevelLine(int64_t u, int64_t v, int64_t stepU, std::span<Pixel> room) const {
        size_t at = SampleLevelVectors<Count>(u, v, stepU, room, 0);
        if constexpr (Count > QuadPixels)
            at = SampleLevelVectors<QuadPixels>(u, v, stepU, room, at);
        for (; at < room.size(); ++at) {
            room[at] = Sample(u, v);
            u += stepU;
        }
    }

    // From `at`, as many whole vectors of samples as the room holds, with `u` moved past them; gives where they end.
    template <size_t Count>
    [[gnu::always_inline]] size_t SampleLevelVectors(int64_t& u, int64_t v, int64_t stepU, std::span<Pixel> room,
                                                     size_t at) const {
        using Vector = Pixels<Count>;
        if (at + Count > room.size())
            return at;
        const Pixel* upper = CornerAt<false>(0, v);
        const Pixel* lower = upper + _texels.GetWidth();
        Vector down = Vector{} + WeightOf(v);
        down |= down << 16;
        Vector places = PlacesOf<Vector>(u, stepU);
        const Vector placesStep = Vector{} + LowBits(stepU * static_cast<int64_t>(Count));
        for (; at + Count <= room.size(); at += Count) {
            const Pixel* uppers[Count];
            const Pixel* lowers[Count];
            for (size_t lane = 0; lane < Count; ++lane) {
                const auto x = static_cast<int>((u + stepU * static_cast<int64_t>(lane)) >> FractionBits);
                uppers[lane] = upper + x;
                lowers[lane] = lower + x;
            }
            const auto [upperLeft, upperRight] = ReadPairs(uppers);
            const auto [lowerLeft, lowerRight] = ReadPairs(lowers);
            const Vector across = WeightsOf(places);
            places += placesStep;
            const Vector samples =
                MixQuads(MixQuads(upperLeft, upperRight, across), MixQuads(lowerLeft, lowerRight, across), down);
            std::memcpy(&room[at], &samples, sizeof(Vector));
            u += stepU * static_cast<int64_t>(Count);
        }
        return at;
    }

    template <bool Clamped, size_t Count>
    [[gnu::always_inline]] void SampleLine(int64_t u, int64_t v, Walk step, std::span<Pixel> room) const {
        size_t at = SampleVectors<Clamped, Count>(u, v, step, room, 0);
        if constexpr (Count > QuadPixels)
            at = SampleVectors<Clamped, QuadPixels>(u, v, step, room, at);
        for (; at < room.size(); ++at) {
            room[at] = Sample(u, v);
            u += step.U;
            v += step.V;
        }
    }

    // From `at`, as many whole vectors of samples as the room holds, with the place moved past them; gives where they
    // end.
    template <bool Clamped, size_t Count>
    [[gnu::always_inline]] size_t SampleVectors(int64_t& u, int64_t& v, Walk step, std::span<Pixel> room,
                                                size_t at) const {
        using Vector = Pixels<Count>;
        if (at + Count > room.size())
            return at;
        Vector across = PlacesOf<Vector>(u, step.U);
        Vector down = PlacesOf<Vector>(v, step.V);
        const Vector acrossStep = Vector{} + LowBits(step.U * static_cast<int64_t>(Count));
        const Vector downStep = Vector{} + LowBits(step.V * static_cast<int64_t>(Count));
        for (; at + Count <= room.size(); at += Count) {
            const Vector samples = SampleVector<Clamped, Count>(u, v, step, WeightsOf(across), WeightsOf(down));
            std::memcpy(&room[at], &samples, sizeof(Vector));
            u += step.U * static_cast<int64_t>(Count);
            v += step.V * static_cast<int64_t>(Count);
            across += acrossStep;
            down += downStep;
        }
        return at;
    }

    [[gnu::always_inline]] Pixel Sample(int64_t u, int64_t v) const {
        const Pixel* upper = CornerAt(u, v);
        const Pixel* lower = upper + _texels.GetWidth();
        if (upper[0] == upper[1] && upper[0] == lower[0] && upper[0] == lower[1])
            return upper[0];
        const Pixel across = WeightOf(u);
        return Mix(Mix(upper[0], upper[1], across), Mix(lower[0], lower[1], across), WeightOf(v));
    }

    // Samples from a point on by a step, as Sample gives them, with their weights across and down. No branch waits on a
    // texel, so that the reads of texels far apart in the texture overlap.
    template <bool Clamped, size_t Count>
    [[gnu::always_inline]] Pixels<Count> SampleVector(int64_t u, int64_t v, Walk step, Pixels<Count> across,
                                                      Pixels<Count> down) const {
        const Pixel* uppers[Count];
        const Pixel* lowers[Count];
        const int below = _texels.GetWidth();
        for (size_t lane = 0; lane < Count; ++lane) {
            const auto by = static_cast<int64_t>(lane);
            uppers[lane] = CornerAt<Clamped>(u + step.U * by, v + step.V * by);
            lowers[lane] = uppers[lane] + below;
        }
        const auto [upperLeft, upperRight] = ReadPairs(uppers);
        const auto [lowerLeft, lowerRight] = ReadPairs(lowers);
        return MixQuads(MixQuads(upperLeft, upperRight, across), MixQuads(lowerLeft, lowerRight, across), down);
    }

    // Writes are told apart by cells of so many texels square.
    static constexpr int CellSide = 32;

    void NoteWrite(const TexelBox& box) {
        const uint64_t write = _writes.BeforeWriting(*this, box);
        _lastWrite = write;
        ForEachCell(box, [&](size_t cell) { _cellWrites[cell] = write; });
    }

    // Calls `visit` with each cell's index that `box` reaches.
    template <class Visit>
    void ForEachCell(const TexelBox& box, Visit visit) const {
        const int lastColumn = _cellColumns - 1;
        const int lastRow = static_cast<int>(_cellWrites.size()) / _cellColumns - 1;
        const auto cell = [](int texel, int last) { return std::clamp(texel / CellSide, 0, last); };
        const int firstColumn = cell(box.Left, lastColumn);
        const int endColumn = cell(box.Right - 1, lastColumn) + 1;
        const int endRow = cell(box.Bottom - 1, lastRow) + 1;
        for (int row = cell(box.Top, lastRow); row < endRow; ++row) {
            const auto rowStart = static_cast<size_t>(row * _cellColumns);
            for (int column = firstColumn; column < endColumn; ++column)
                visit(rowStart + static_cast<size_t>(column));
        }
    }

    TextureWrites& _writes;
    uint64_t _lastWrite;
    Bitmap _texels;
    int _cellColumns;
    // The number of the last write that changed each cell.
    std::vector<uint64_t> _cellWrites;
};

// The pixels that a polygon may touch.
PixelBox BoxOf(const Extent& extent, int width, int height) {
    return {{PixelAfter(extent.Least.Position.X, width), PixelAfter(extent.Most.Position.X, width)},
            {PixelAfter(extent.Least.Position.Y, height), PixelAfter(extent.Most.Position.Y, height)}};
}

// All that a polygon's pixels depend on besides what lies below it.
uint64_t KeyOf(const Polygon& polygon, uint64_t textureVersion) {
    // Each word of the corners is mixed in by steps that lose nothing, so that two polygons whose corners differ in
    // one word never share a key, and others only by chance.
    static_assert(sizeof(Vertex) % sizeof(uint64_t) == 0);
    uint64_t key = (textureVersion * 0x9e3779b97f4a7c15) ^ (uint64_t{polygon.Tint} << 32 | polygon.CornerCount);
    const auto* corners = reinterpret_cast<const std::byte*>(polygon.Corners.data());
    for (size_t at = 0; at < polygon.CornerCount * sizeof(Vertex); at += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, corners + at, sizeof(word));
        key = std::rotl(key ^ word, 29) * 0xbf58476d1ce4e5b9;
    }
    // A piece samples by its whole, which may change while the piece stays where it was.
    if (polygon.PieceOf) {
        const std::string_view whole(reinterpret_cast<const char*>(&*polygon.PieceOf), sizeof(Polygon::Whole));
        key = std::rotl(key ^ std::hash<std::string_view>()(whole), 29) * 0xbf58476d1ce4e5b9;
    }
    return key;
}

// The format in which the picture is copied to a window's surface. A window that keeps no opacity but lays its colours
// out as a Pixel does takes the picture as it is, which is opaque; any other converts it pixel by pixel.
uint32_t CopiedFormat(const SDL_Surface& target) {
    return target.format->format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
}

// Whether the picture can be filled straight into the window's surface at this place: its pixels are laid out as a
// Pixel is, with or without the opacity, and it reaches over all of the picture.
bool HoldsPicture(const SDL_Surface& target, int left, int top, int width, int height) {
    const uint32_t format = target.format->format;
    return (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && !SDL_MUSTLOCK(&target) &&
           target.pixels != nullptr && target.pitch % static_cast<int>(sizeof(Pixel)) == 0 && left >= 0 && top >= 0 &&
           left + width <= target.w && top + height <= target.h;
}

// A window's surface, which SDL replaces when the window's size changes, held until it is let go of, so that no
// surface made after it can have its address.
std::shared_ptr<SDL_Surface> Held(SDL_Surface* surface) {
    if (!surface)
        return nullptr;
    ++surface->refcount;
    return {surface, [](SDL_Surface* held) {
                // While it is still the window's, SDL frees it in its own time, and would not count this hold off.
                if ((held->flags & SDL_DONTFREE) != 0)
                    --held->refcount;
                else
                    SDL_FreeSurface(held);
            }};
}

// The rows of the frame's picture, the top one first, wherever they lie: in a Bitmap or within a larger surface.
class PictureRows {
public:
    PictureRows() = default;
    // `pitch` in pixels.
    PictureRows(Pixel* first, int width, int height, ptrdiff_t pitch)
        : _first(first), _width(width), _height(height), _pitch(pitch) {}
    explicit PictureRows(Bitmap& bitmap)
        : PictureRows(bitmap.Row(0), bitmap.GetWidth(), bitmap.GetHeight(), bitmap.GetWidth()) {}

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    Vec2 GetSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    Pixel* Row(int y) const { return _first + static_cast<ptrdiff_t>(y) * _pitch; }

    void Fill(Pixel pixel) const {
        for (int y = 0; y < _height; ++y)
            std::fill(Row(y), Row(y) + _width, pixel);
    }
    Bitmap Copy() const {
        Bitmap copy(_width, _height);
        for (int y = 0; y < _height; ++y)
            std::copy(Row(y), Row(y) + _width, copy.Row(y));
        return copy;
    }

private:
    Pixel* _first = nullptr;
    int _width = 0;
    int _height = 0;
    ptrdiff_t _pitch = 0;
};

// Whether the processor works on vectors of 32 bytes, as AVX2 has them, and the system keeps them between threads.
bool HasWideVectors() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}

// How many rows ahead the texels of a polygon's rows are asked for.
constexpr float PrefetchRows = 4;

// Rows filled together, all that was drawn over them in order, so that they stay at hand.
constexpr int BandRows = 16;
static_assert(BandRows % ChangedArea::Side == 0);

// What filling a polygon takes that is the same in each of its rows.
struct RowPlan {
    Affine ToTexels;
    // The step from one sample of a row to the next, and from a row's samples to those of the row whose texels are
    // asked for ahead, in fixed point: each lies within an int, as ToFixed gives it.
    std::array<int32_t, 2> Step;
    std::array<int32_t, 2> Ahead;
    // Where every edge is upright or level, the pixels that it covers, the same columns in each of its rows.
    PixelBox Upright;
    bool IsUpright = false;
    // A piece's samples are those of its whole's rows, which begin at the whole's left edge.
    bool IsPiece = false;
    // Whether the rows of an upright rectangle that is not turned in the texture begin at the same place across it,
    // and where.
    bool KeepsStartU = false;
    int WholeFirst = 0;
    int64_t StartU = 0;
};

RowPlan PlanRows(std::span<const Vertex> corners, const std::optional<Polygon::Whole>& pieceOf, int width, int height) {
    const Affine toTexels = pieceOf ? pieceOf->ToTexels : ScreenToTexels(corners);
    const SoftwareTexture::Walk step = SoftwareTexture::StepOf(toTexels.XAxis);
    const SoftwareTexture::Walk ahead = SoftwareTexture::StepOf(toTexels.YAxis * PrefetchRows);
    RowPlan plan{.ToTexels = toTexels,
                 .Step = {static_cast<int32_t>(step.U), static_cast<int32_t>(step.V)},
                 .Ahead = {static_cast<int32_t>(ahead.U), static_cast<int32_t>(ahead.V)},
                 .IsPiece = pieceOf.has_value(),
                 .WholeFirst = pieceOf ? PixelAfter(pieceOf->Left, width) : 0};
    // A row's centre lies within the rectangle's height exactly where the row lies within these.
    if (const std::optional<Rect> upright = UprightBounds(corners)) {
        const PixelBox box{{PixelAfter(upright->Min.X, width), PixelAfter(upright->Max.X, width)},
                           {PixelAfter(upright->Min.Y, height), PixelAfter(upright->Max.Y, height)}};
        plan.Upright = box;
        plan.IsUpright = true;
        // Its rows begin at the same column, and the place in the texture across it does not change with the row: the
        // row's part of it is nought, whatever the row.
        if (toTexels.YAxis.X == 0) {
            const int origin = plan.IsPiece ? std::min(plan.WholeFirst, box.Columns.From) : box.Columns.From;
            plan.StartU = SoftwareTexture::StartOf(toTexels.Apply(Vec2{static_cast<float>(origin) + 0.5f, 0.5f}).X);
            plan.KeepsStartU = true;
        }
    }
    return plan;
}

// Fills a frame's polygons where the frame differs from the one before, and sends only those parts to the window.
class SoftwareRenderer final : public Renderer, public TextureWrites {
public:
    SoftwareRenderer(SDL_Window* window, bool wideVectors)
        : _window(window), _hasWideVectors(wideVectors && HasWideVectors()) {}

    std::unique_ptr<Texture> CreateTexture(int width, int height) override {
        return std::make_unique<SoftwareTexture>(*this, width, height, ++_writes);
    }

    void BeginFrame(const Rect& picture) override {
        // What the frame before left unpaired is not drawn again.
        for (const uint32_t slot : std::span(_drawn.Before).subspan(_nextLast))
            _free.push_back(slot);
        _drawn.Turn();
        _places.Turn();
        _nextLast = 0;
        _guess = 0;
        _filled = 0;
        _fillsAtOnce = false;
        SDL_Surface* target = _window ? SDL_GetWindowSurface(_window) : nullptr;
        if (target != _target.get() || picture.Min != _place || picture.Size() != _picture.GetSize())
            Place(target, picture);
    }

    void Draw(Texture& texture, std::span<const std::span<const Polygon>> runs) override {
        auto& source = static_cast<SoftwareTexture&>(texture);
        for (const std::span<const Polygon> run : runs) {
            for (const Polygon& polygon : run) {
                const uint64_t place = PlaceOf(polygon);
                uint32_t slot = FindLast(source, polygon, place);
                if (slot == NoSlot) {
                    slot = TakeSlot();
                    Drawn& drawn = SlotAt(slot);
                    Pairing& pairing = _pairings[slot];
                    const Extent extent = ExtentOf(polygon.GetCorners());
                    KeepRest(polygon, drawn);
                    drawn.Texels = TexelsOf(extent);
                    drawn.Plan.reset();
                    drawn.Version = source.GetVersion(drawn.Texels);
                    pairing = PairingOf(polygon, source);
                    pairing.Box = BoxOf(extent, _picture.GetWidth(), _picture.GetHeight());
                    pairing.Key = KeyOf(polygon, drawn.Version);
                    pairing.Seen = _writes;
                } else if (Pairing& pairing = _pairings[slot]; source.GetLastWrite() > pairing.Seen) {
                    Drawn& drawn = SlotAt(slot);
                    if (const uint64_t version = source.GetVersion(drawn.Texels); version != drawn.Version) {
                        drawn.Version = version;
                        pairing.Key = KeyOf(polygon, version);
                    }
                    pairing.Seen = _writes;
                }
                _drawn.Now.push_back(slot);
                _places.Now.push_back(place);
                const Pairing& pairing = _pairings[slot];
                _area.Add(pairing.Key, pairing.Box);
                if (_fillsAtOnce)
                    Fill(slot, pairing.Box.Rows, {});
            }
        }
    }

    int64_t EndFrame() override {
        if (_fillsAtOnce)
            _area.ChangeAll();
        _area.Settle();
        if (!_fillsAtOnce)
            FillChanged();
        return _area.CountPixels();
    }

    int64_t GetFilledPixels() const override { return _filled; }
    Bitmap ReadPicture() override { return _picture.Copy(); }

    void Present() override {
        // A surface made anew since the frame was filled holds none of it: the next frame fills it whole.
        SDL_Surface* target = _window ? SDL_GetWindowSurface(_window) : nullptr;
        if (!target || target != _target.get())
            return;
        const bool sendsWhole = std::exchange(_sendsWhole, false);
        const int left = ToInt(_place.X);
        const int top = ToInt(_place.Y);
        if (_copied) {
            SDL_Rect place{left, top, 0, 0};
            if (sendsWhole)
                SDL_BlitSurface(_copied.get(), nullptr, target, &place);
            else
                for (const PixelBox& box : _area.GetBoxes()) {
                    SDL_Rect from = SentRect(box, 0, 0);
                    SDL_Rect to = SentRect(box, left, top);
                    SDL_BlitSurface(_copied.get(), &from, target, &to);
                }
        }
        if (sendsWhole) {
            SDL_UpdateWindowSurface(_window);
            return;
        }
        _sent.clear();
        for (const PixelBox& box : _area.GetBoxes())
            _sent.push_back(SentRect(box, left, top));
        if (!_sent.empty())
            SDL_UpdateWindowSurfaceRects(_window, _sent.data(), static_cast<int>(_sent.size()));
    }

    void ForgetShown() override { _sendsWhole = true; }

    uint64_t BeforeWriting(const SoftwareTexture& texture, const TexelBox& box) override {
        // What this frame drew from these texels so far must be filled with the texels it saw. The frame then fills
        // as it draws, all of it.
        if (!_fillsAtOnce && DrewFrom(texture, box)) {
            _fillsAtOnce = true;
            _picture.Fill(BlackPixel);
            for (const uint32_t slot : _drawn.Now)
                Fill(slot, _pairings[slot].Box.Rows, {});
        }
        return ++_writes;
    }

private:
    static constexpr size_t HeldCorners = 4;

    // Of a polygon drawn, what its pairing doesn't hold of it, and what filling it needs besides.
    struct Drawn {
        // The corners past the pairing's, and the whole that a piece takes its map from.
        std::array<Vertex, Polygon::MostCorners - HeldCorners> MoreCorners;
        std::optional<Polygon::Whole> PieceOf;
        TexelBox Texels;
        // The version of its texels, as it was when its pairing was last seen.
        uint64_t Version = 0;
        mutable std::optional<RowPlan> Plan;
    };

    // Of a polygon drawn, what pairing it with the next frame's and marking its pixels read, in two lines of memory
    // apart from the rest of its slot: after the game's sleep between frames each line read is a wait for memory.
    struct alignas(64) Pairing {
        const SoftwareTexture* Texture = nullptr;
        // Its key, as it was when the latest write was numbered `Seen`, and the pixels that it covers.
        uint64_t Key = 0;
        uint64_t Seen = 0;
        PixelBox Box;
        Pixel Tint = WhitePixel;
        uint8_t CornerCount = 0;
        bool IsPiece = false;
        // The first corners: all of a rectangle's, which most are.
        std::array<Vertex, HeldCorners> Corners;
    };
    static_assert(sizeof(Pairing) == 128);
    static_assert(Polygon::MostCorners <= std::numeric_limits<uint8_t>::max());

    static constexpr uint32_t NoSlot = std::numeric_limits<uint32_t>::max();
    // How far past the next of the frame before's polygons one that is drawn is looked for among them.
    static constexpr size_t LookAhead = 16;
    static constexpr size_t LookBehind = 16;

    Drawn& SlotAt(uint32_t slot) { return _slots[slot]; }
    const Drawn& SlotAt(uint32_t slot) const { return _slots[slot]; }

    // The bits of the first corner's place on the screen.
    static uint64_t PlaceOf(const Polygon& polygon) {
        static_assert(sizeof(Vec2) == sizeof(uint64_t));
        uint64_t place;
        std::memcpy(&place, &polygon.Corners[0].Position, sizeof(place));
        return place;
    }

    // The corners past the pairing's and the whole, leaving the room of corners that it lacks as it was: those lines of
    // memory are then neither read nor written.
    static void KeepRest(const Polygon& polygon, Drawn& drawn) {
        if (polygon.CornerCount > HeldCorners)
            std::copy(polygon.Corners.begin() + HeldCorners, polygon.Corners.begin() + polygon.CornerCount,
                      drawn.MoreCorners.begin());
        drawn.PieceOf = polygon.PieceOf;
    }

    // All of the slot's corners: in its pairing, or put together in `room` where it has more.
    std::span<const Vertex> CornersOf(uint32_t slot, std::array<Vertex, Polygon::MostCorners>& room) const {
        const Pairing& pairing = _pairings[slot];
        if (pairing.CornerCount <= HeldCorners)
            return std::span(pairing.Corners).first(pairing.CornerCount);
        std::ranges::copy(pairing.Corners, room.begin());
        std::copy_n(SlotAt(slot).MoreCorners.begin(), pairing.CornerCount - HeldCorners, room.begin() + HeldCorners);
        return std::span(room).first(pairing.CornerCount);
    }

    static Pairing PairingOf(const Polygon& polygon, const SoftwareTexture& texture) {
        Pairing pairing{.Texture = &texture,
                        .Tint = polygon.Tint,
                        .CornerCount = static_cast<uint8_t>(polygon.CornerCount),
                        .IsPiece = polygon.PieceOf.has_value()};
        std::copy_n(polygon.Corners.begin(), std::min(polygon.CornerCount, HeldCorners), pairing.Corners.begin());
        return pairing;
    }

    // Whether the corners are the same to the bit: word by word, as most that differ do in their first corner's place.
    static bool IsSameCorners(std::span<const Vertex> kept, std::span<const Vertex> corners) {
        static_assert(sizeof(Vertex) == 2 * sizeof(uint64_t));
        const auto* keptWords = reinterpret_cast<const std::byte*>(kept.data());
        const auto* words = reinterpret_cast<const std::byte*>(corners.data());
        for (size_t at = 0; at < corners.size() * sizeof(Vertex); at += sizeof(uint64_t)) {
            uint64_t keptWord;
            uint64_t word;
            std::memcpy(&keptWord, keptWords + at, sizeof(uint64_t));
            std::memcpy(&word, words + at, sizeof(uint64_t));
            if (keptWord != word)
                return false;
        }
        return true;
    }

    // Whether the polygon is the same to the bit as the one in the slot, which fills every pixel the same. The rest of
    // the slot is read only for what its pairing doesn't hold.
    bool IsSame(uint32_t slot, const Polygon& polygon) const {
        const Pairing& kept = _pairings[slot];
        if (kept.CornerCount != polygon.CornerCount || kept.Tint != polygon.Tint ||
            kept.IsPiece != polygon.PieceOf.has_value())
            return false;
        const size_t held = std::min(polygon.CornerCount, HeldCorners);
        if (!IsSameCorners(std::span(kept.Corners).first(held), std::span(polygon.Corners).first(held)))
            return false;
        if (polygon.CornerCount <= HeldCorners && !polygon.PieceOf)
            return true;
        const Drawn& rest = SlotAt(slot);
        if (polygon.PieceOf && (std::memcmp(&rest.PieceOf->ToTexels, &polygon.PieceOf->ToTexels, sizeof(Affine)) != 0 ||
                                std::memcmp(&rest.PieceOf->Left, &polygon.PieceOf->Left, sizeof(float)) != 0))
            return false;
        return IsSameCorners(std::span(rest.MoreCorners).first(polygon.CornerCount - held),
                             std::span(polygon.Corners).subspan(held, polygon.CornerCount - held));
    }

    // The slot of the same polygon from the same texture near where the frame before drew it, if it did, which then
    // holds it for this frame. The frames' polygons pair in order: those of the frame before passed over are not drawn
    // again. One that is not found is taken to have changed in place, so the next is looked for after it.
    uint32_t FindLast(const SoftwareTexture& texture, const Polygon& polygon, uint64_t place) {
        // The places are compared first, side by side, since most that differ lie elsewhere.
        const auto matches = [&](size_t at) {
            if (_places.Before[at] != place)
                return false;
            const uint32_t slot = _drawn.Before[at];
            return _pairings[slot].Texture == &texture && IsSame(slot, polygon);
        };
        const size_t end = std::min(_drawn.Before.size(), _guess + LookAhead);
        size_t found = _drawn.Before.size();
        for (size_t at = _guess; at < end && found == _drawn.Before.size(); ++at)
            if (matches(at))
                found = at;
        for (size_t at = _guess; at > _nextLast && found == _drawn.Before.size();)
            if (matches(--at))
                found = at;
        if (found == _drawn.Before.size()) {
            _guess = std::min(_guess + 1, _drawn.Before.size());
            // What falls behind the search is not drawn again.
            if (_guess - _nextLast > LookBehind)
                _free.push_back(_drawn.Before[_nextLast++]);
            return NoSlot;
        }
        for (; _nextLast < found; ++_nextLast)
            _free.push_back(_drawn.Before[_nextLast]);
        _nextLast = found + 1;
        _guess = found + 1;
        return _drawn.Before[found];
    }

    uint32_t TakeSlot() {
        if (_free.empty()) {
            _slots.emplace_back();
            _pairings.emplace_back();
            return static_cast<uint32_t>(_slots.size() - 1);
        }
        const uint32_t slot = _free.back();
        _free.pop_back();
        return slot;
    }

    bool DrewFrom(const SoftwareTexture& texture, const TexelBox& box) const {
        return std::ranges::any_of(_drawn.Now, [&](uint32_t slot) {
            return _pairings[slot].Texture == &texture && SlotAt(slot).Texels.Overlaps(box);
        });
    }

    // Band by band, so that the rows being filled stay at hand, each band's changed pixels are filled by all that was
    // drawn over them, in order.
    void FillChanged() {
        const int height = _picture.GetHeight();
        const auto bands = static_cast<size_t>((height + BandRows - 1) / BandRows);
        _inBand.resize(std::max(_inBand.size(), bands));
        // For each band, the first at or after it that changed.
        _nextBand.assign(bands + 1, static_cast<int>(bands));
        for (int row = (static_cast<int>(bands) - 1) * BandRows; row >= 0; row -= BandRows) {
            const auto band = static_cast<size_t>(row / BandRows);
            _nextBand[band] = _nextBand[band + 1];
            for (int cells = row; cells < std::min(row + BandRows, height); cells = ChangedArea::NextRow(cells))
                if (!_area.InRow(cells).empty())
                    _nextBand[band] = static_cast<int>(band);
        }
        for (size_t band = 0; band < bands; ++band)
            _inBand[band].clear();
        for (uint32_t index = 0; index < _drawn.Now.size(); ++index) {
            const PixelRange& rows = _area.BoxOf(index).Rows;
            if (rows.From < rows.To)
                for (int band = _nextBand[static_cast<size_t>(rows.From / BandRows)]; band <= (rows.To - 1) / BandRows;
                     band = _nextBand[static_cast<size_t>(band) + 1])
                    _inBand[static_cast<size_t>(band)].push_back(index);
        }
        ++_frame;
        for (int band = _nextBand[0]; band < static_cast<int>(bands); band = _nextBand[static_cast<size_t>(band) + 1])
            FillBand(band);
        _kept.Age(_frame);
    }

    // How a changed tile of the band being filled begins.
    enum class Start : uint8_t {
        // Its changed pixels from black.
        Black,
        // Its changed pixels from what it kept, with the polygons below those left out.
        Kept,
        // All of its pixels from black, keeping them as they are when the lowest polygon that changed is reached.
        Keeping,
    };

    // A changed tile of the band being filled, as its stack is walked.
    struct BandTile {
        KeptTiles::Tile* Kept = nullptr;
        // Over the stack so far, and how many it holds.
        uint64_t Chain = KeptTiles::NoChain;
        uint32_t Count = 0;
        // The place in the stack of the lowest polygon that changed, if any did, and the chain below it.
        uint32_t FirstUnpaired = NoneUnpaired;
        uint64_t BelowUnpaired = 0;
        // Whether the stack begins with the polygons that the kept pixels hold.
        bool KeptHolds = false;
        Start Begins = Start::Black;
        // The place below which the stack is left out, or at which its pixels are kept.
        uint32_t From = 0;
        // What it kept, when it begins from that.
        const Pixel* KeptPixels = nullptr;
    };
    static constexpr uint32_t NoneUnpaired = std::numeric_limits<uint32_t>::max();

    // Where the changed pixels of a row of cells start from: black, or a tile's kept row from the first of them.
    struct Piece {
        PixelRange Pixels;
        const Pixel* Kept;
    };

    static int TileOf(int column) { return static_cast<int>(static_cast<unsigned>(column) / KeptTiles::Side); }

    // Calls `visit` with each changed tile that a polygon's columns reach in the band being filled, left to right.
    template <class Visit>
    void ForEachChangedTile(const PixelRange& columns, Visit visit) {
        if (columns.From >= columns.To)
            return;
        const int last = TileOf(columns.To - 1);
        for (int column = _nextChanged[static_cast<size_t>(TileOf(columns.From))]; column <= last;
             column = _nextChanged[static_cast<size_t>(column) + 1])
            visit(column, _bandTiles[static_cast<size_t>(column)]);
    }

    // Fills the band's changed pixels, each tile from what it kept of the lower part of its stack where that is still
    // the same, so that only the polygons above are filled.
    void FillBand(int band) {
        constexpr int CellRows = BandRows / ChangedArea::Side;
        static_assert(BandRows == KeptTiles::Side);
        const int height = _picture.GetHeight();
        const int width = _picture.GetWidth();
        const int bottom = band * BandRows;
        const int top = std::min(bottom + BandRows, height);
        // The changed pixels of each row of cells in the band.
        std::array<std::span<const PixelRange>, CellRows> changed;
        std::array<PixelRange, CellRows> rows;
        size_t count = 0;
        for (int row = bottom; row < top; row = ChangedArea::NextRow(row)) {
            rows[count] = {row, std::min(ChangedArea::NextRow(row), height)};
            changed[count++] = _area.InRow(row);
        }

        // The tiles that hold a changed pixel, and for each column the first of them at or after it.
        const int columns = _kept.GetColumns();
        std::ranges::fill(_tileChanged, 0);
        for (size_t cells = 0; cells < count; ++cells)
            for (const PixelRange& range : changed[cells])
                std::fill(_tileChanged.begin() + TileOf(range.From), _tileChanged.begin() + TileOf(range.To - 1) + 1,
                          1);
        _changedTiles.clear();
        _nextChanged[static_cast<size_t>(columns)] = columns;
        for (int column = columns - 1; column >= 0; --column) {
            if (_tileChanged[static_cast<size_t>(column)] == 0) {
                _nextChanged[static_cast<size_t>(column)] = _nextChanged[static_cast<size_t>(column) + 1];
                continue;
            }
            _nextChanged[static_cast<size_t>(column)] = column;
            _bandTiles[static_cast<size_t>(column)] = {.Kept = &_kept.At(band, column)};
            _changedTiles.push_back(column);
        }
        std::ranges::reverse(_changedTiles);

        // Each changed tile's stack: the chain of its keys, whether what it kept lies under the same polygons, and the
        // place of the lowest that changed.
        const std::span<const uint32_t> stack = _inBand[static_cast<size_t>(band)];
        for (const uint32_t index : stack) {
            const uint64_t key = _area.KeyOf(index);
            const bool unpaired = _area.IsUnpaired(index);
            ForEachChangedTile(_area.BoxOf(index).Columns, [&](int, BandTile& tile) {
                if (unpaired && tile.FirstUnpaired == NoneUnpaired) {
                    tile.FirstUnpaired = tile.Count;
                    tile.BelowUnpaired = tile.Chain;
                }
                tile.Chain = KeptTiles::Chain(tile.Chain, key);
                if (++tile.Count == tile.Kept->Count)
                    tile.KeptHolds = tile.Chain == tile.Kept->Chain;
            });
        }
        bool anyKept = false;
        bool anyKeeping = false;
        for (const int column : _changedTiles) {
            BandTile& tile = _bandTiles[static_cast<size_t>(column)];
            KeptTiles::Tile& kept = *tile.Kept;
            // What was kept under a layer that changed once and then stood is kept anew higher up, once the lowest
            // that changes has stayed above it for a while.
            if (tile.KeptHolds) {
                const bool changesAbove = tile.FirstUnpaired != NoneUnpaired && tile.FirstUnpaired > kept.Count;
                kept.FramesChangedAbove = changesAbove ? kept.FramesChangedAbove + 1 : 0;
                if (kept.FramesChangedAbove < KeptTiles::RisesAfter) {
                    kept.LastUsed = _frame;
                    tile.Begins = Start::Kept;
                    tile.From = kept.Count;
                    tile.KeptPixels = _kept.PixelsOf(kept);
                    anyKept = true;
                    continue;
                }
            }
            if (kept.Count != 0)
                _kept.Drop(kept);
            if (tile.FirstUnpaired != NoneUnpaired && tile.FirstUnpaired > 0 && _kept.Hold(kept, _frame)) {
                kept.Chain = tile.BelowUnpaired;
                kept.Count = tile.FirstUnpaired;
                tile.Begins = Start::Keeping;
                tile.From = tile.FirstUnpaired;
                anyKeeping = true;
            }
        }

        // The pixels filled: the changed ones, and all of each tile that keeps its pixels anew.
        std::array<std::span<const PixelRange>, CellRows> filled = changed;
        if (anyKeeping)
            for (size_t cells = 0; cells < count; ++cells)
                filled[cells] = WithKeepingTiles(changed[cells], _widened[cells], width);

        // Each row of cells in pieces, tile by tile where a tile kept pixels, which the changed pixels start from.
        for (size_t cells = 0; cells < count; ++cells) {
            // Room for them was made with the picture: a piece for each range and one more for each tile it reaches.
            size_t pieces = 0;
            for (const PixelRange& range : filled[cells]) {
                if (!anyKept) {
                    _starts[pieces++] = {range, nullptr};
                    continue;
                }
                for (int from = range.From; from < range.To;) {
                    const int column = TileOf(from);
                    int to = std::min(range.To, (column + 1) * KeptTiles::Side);
                    const Pixel* kept = _bandTiles[static_cast<size_t>(column)].KeptPixels;
                    if (kept)
                        kept += from - column * KeptTiles::Side;
                    else
                        while (to < range.To && !_bandTiles[static_cast<size_t>(TileOf(to))].KeptPixels)
                            to = std::min(range.To, to + KeptTiles::Side);
                    _starts[pieces++] = {{from, to}, kept};
                    from = to;
                }
            }
            for (int row = rows[cells].From; row < rows[cells].To; ++row) {
                Pixel* pixels = _picture.Row(height - 1 - row);
                const ptrdiff_t keptRow = static_cast<ptrdiff_t>(row - bottom) * KeptTiles::Side;
                for (const Piece& start : std::span(_starts).first(pieces)) {
                    const auto size = static_cast<size_t>(start.Pixels.To - start.Pixels.From);
                    if (!start.Kept)
                        std::fill_n(pixels + start.Pixels.From, size, BlackPixel);
                    else if (size == KeptTiles::Side)
                        std::memcpy(pixels + start.Pixels.From, start.Kept + keptRow, KeptTiles::Side * sizeof(Pixel));
                    else
                        std::memcpy(pixels + start.Pixels.From, start.Kept + keptRow, size * sizeof(Pixel));
                }
            }
        }

        const bool leavesOut = anyKept || anyKeeping;
        if (leavesOut)
            for (const int column : _changedTiles)
                _bandTiles[static_cast<size_t>(column)].Count = 0;
        for (const uint32_t index : stack) {
            const uint32_t slot = _drawn.Now[index];
            const PixelBox& box = _area.BoxOf(index);
            _skipped.clear();
            if (leavesOut) {
                size_t reached = 0;
                ForEachChangedTile(box.Columns, [&](int column, BandTile& tile) {
                    ++reached;
                    const uint32_t place = tile.Count++;
                    if (place < tile.From) {
                        if (tile.Begins == Start::Kept)
                            _skipped.push_back(column);
                    } else if (place == tile.From && tile.Begins == Start::Keeping) {
                        Keep(band, column);
                    }
                });
                // Where it reaches no changed pixel but under what was kept, it fills nothing.
                if (_skipped.size() == reached)
                    continue;
            }
            const auto crosses = [&box](const PixelRange& range) {
                return box.Columns.From < range.To && range.From < box.Columns.To;
            };
            for (size_t cells = 0; cells < count; ++cells) {
                const PixelRange filledRows{std::max(rows[cells].From, box.Rows.From),
                                            std::min(rows[cells].To, box.Rows.To)};
                if (filledRows.From >= filledRows.To || !std::ranges::any_of(filled[cells], crosses))
                    continue;
                if (_skipped.empty())
                    Fill(slot, filledRows, filled[cells]);
                else if (LeaveOutSkipped(filled[cells], box.Columns))
                    Fill(slot, filledRows, _pieces);
            }
        }
    }

    // The ranges of a row of cells with all the columns of the tiles that keep their pixels anew, left to right.
    std::span<const PixelRange> WithKeepingTiles(std::span<const PixelRange> changed, std::vector<PixelRange>& joined,
                                                 int width) const {
        joined.clear();
        const auto add = [&joined](PixelRange range) {
            if (!joined.empty() && joined.back().To >= range.From)
                joined.back().To = std::max(joined.back().To, range.To);
            else
                joined.push_back(range);
        };
        auto next = changed.begin();
        for (const int column : _changedTiles) {
            if (_bandTiles[static_cast<size_t>(column)].Begins != Start::Keeping)
                continue;
            const PixelRange tile{column * KeptTiles::Side, std::min((column + 1) * KeptTiles::Side, width)};
            for (; next != changed.end() && next->From <= tile.From; ++next)
                add(*next);
            add(tile);
        }
        for (; next != changed.end(); ++next)
            add(*next);
        return joined;
    }

    // Into `_pieces`: the ranges within `columns`, less the tiles in `_skipped`. Whether any is left.
    bool LeaveOutSkipped(std::span<const PixelRange> ranges, const PixelRange& columns) {
        _pieces.clear();
        auto skipped = _skipped.begin();
        for (const PixelRange& range : ranges) {
            int from = std::max(range.From, columns.From);
            const int to = std::min(range.To, columns.To);
            while (from < to) {
                for (; skipped != _skipped.end() && (*skipped + 1) * KeptTiles::Side <= from; ++skipped) {
                }
                if (skipped == _skipped.end() || *skipped * KeptTiles::Side >= to) {
                    _pieces.push_back({from, to});
                    break;
                }
                if (*skipped * KeptTiles::Side > from)
                    _pieces.push_back({from, *skipped * KeptTiles::Side});
                from = (*skipped + 1) * KeptTiles::Side;
            }
        }
        return !_pieces.empty();
    }

    // Keeps a tile's pixels as they are now.
    void Keep(int band, int column) {
        const int height = _picture.GetHeight();
        const int left = column * KeptTiles::Side;
        const int right = std::min(left + KeptTiles::Side, _picture.GetWidth());
        const int bottom = band * BandRows;
        Pixel* kept = _kept.PixelsOf(_kept.At(band, column));
        for (int row = bottom; row < std::min(bottom + BandRows, height); ++row, kept += KeptTiles::Side) {
            const Pixel* pixels = _picture.Row(height - 1 - row);
            std::copy(pixels + left, pixels + right, kept);
        }
    }

    // The plan of the slot's rows, worked out when it is first filled: most of a frame's polygons lie where nothing
    // changed.
    const RowPlan& PlanOf(uint32_t slot, std::span<const Vertex> corners) const {
        const Drawn& drawn = SlotAt(slot);
        if (!drawn.Plan)
            drawn.Plan = PlanRows(corners, drawn.PieceOf, _picture.GetWidth(), _picture.GetHeight());
        return *drawn.Plan;
    }

    // Fills the polygon's part in these rows, within `only` where that is given.
    void Fill(uint32_t slot, PixelRange rows, std::span<const PixelRange> only) {
        if (_hasWideVectors)
            FillWide(slot, rows, only);
        else
            FillRows<QuadPixels>(slot, rows, only);
    }

    // As Fill, eight pixels at a time.
    [[gnu::target("avx2")]] void FillWide(uint32_t slot, PixelRange rows, std::span<const PixelRange> only) {
        FillRows<WidePixels>(slot, rows, only);
    }

    // As Fill, `Count` pixels at a time.
    template <size_t Count>
    [[gnu::always_inline]] void FillRows(uint32_t slot, PixelRange rows, std::span<const PixelRange> only) {
        const int width = _picture.GetWidth();
        const int height = _picture.GetHeight();
        const Pairing& pairing = _pairings[slot];
        std::array<Vertex, Polygon::MostCorners> room;
        const std::span<const Vertex> corners = CornersOf(slot, room);
        const RowPlan& plan = PlanOf(slot, corners);
        const SoftwareTexture& texture = *pairing.Texture;
        const SoftwareTexture::Walk step{plan.Step[0], plan.Step[1]};
        const Blender blender(pairing.Tint);
        const PixelRange wholeRow[] = {{0, width}};
        const std::span<const PixelRange> ranges = only.empty() ? std::span(wholeRow) : only;
        // An upright rectangle covers the same columns in every row, and so the same ranges: from the first that ends
        // past its first column. Any other row begins at the first that ends past its first pixel, found from the row
        // before's, as the ranges lie left to right.
        const bool upright = plan.IsUpright;
        int first = 0;
        int end = 0;
        auto range = ranges.begin();
        if (upright) {
            first = plan.Upright.Columns.From;
            end = plan.Upright.Columns.To;
            rows = {std::max(rows.From, plan.Upright.Rows.From), std::min(rows.To, plan.Upright.Rows.To)};
            range = std::ranges::partition_point(ranges, [first](const PixelRange& at) { return at.To <= first; });
        }
        int64_t filled = 0;
        for (int row = rows.From; row < rows.To; ++row) {
            const float y = static_cast<float>(row) + 0.5f;
            if (!upright) {
                const auto [left, right] = SpanAt(corners, y);
                first = PixelAfter(left, width);
                end = PixelAfter(right, width);
                while (range != ranges.begin() && std::prev(range)->To > first)
                    --range;
                while (range != ranges.end() && range->To <= first)
                    ++range;
            }
            if (first >= end)
                continue;
            Pixel* pixels = _picture.Row(height - 1 - row);
            const int origin = plan.IsPiece ? std::min(plan.WholeFirst, first) : first;
            const Vec2 place = plan.ToTexels.Apply(Vec2{static_cast<float>(origin) + 0.5f, y});
            const SoftwareTexture::Walk start{plan.KeepsStartU ? plan.StartU : SoftwareTexture::StartOf(place.X),
                                              SoftwareTexture::StartOf(place.Y)};
            const int64_t skipped = first - origin;
            const SoftwareTexture::Walk below{start.U + plan.Ahead[0] + step.U * skipped,
                                              start.V + plan.Ahead[1] + step.V * skipped};
            const int64_t last = end - 1 - first;
            texture.Prefetch(below, {below.U + step.U * last, below.V + step.V * last});
            for (auto at = range; at != ranges.end() && at->From < end; ++at) {
                const int from = std::max(first, at->From);
                const int to = std::min(end, at->To);
                const std::span<Pixel> run(pixels + from, pixels + to);
                blender.Blend<Count>(
                    run, texture.ReadLine<Count>(start, step, from - origin, std::span(_line).first(run.size())));
                filled += to - from;
            }
        }
        _filled += filled;
    }

    // Where the picture lies, and what it is filled into: the window's own pixels where they are laid out as a Pixel
    // is, so that nothing is copied, and memory of its own otherwise.
    void Place(SDL_Surface* target, const Rect& picture) {
        const int left = ToInt(picture.Min.X);
        const int top = ToInt(picture.Min.Y);
        const int width = ToInt(picture.Width());
        const int height = ToInt(picture.Height());
        _place = picture.Min;
        _target = Held(target);
        _sendsWhole = true;
        // What the picture leaves of the window is black.
        if (target)
            SDL_FillRect(target, nullptr, 0);
        if (target && HoldsPicture(*target, left, top, width, height)) {
            const ptrdiff_t pitch = target->pitch / static_cast<int>(sizeof(Pixel));
            _picture = PictureRows(static_cast<Pixel*>(target->pixels) + top * pitch + left, width, height, pitch);
            _own = Bitmap();
            _copied.reset();
        } else {
            if (_own.GetWidth() != width || _own.GetHeight() != height)
                _own = Bitmap(width, height, BlackPixel);
            _picture = PictureRows(_own);
            _copied = target ? AsSdlSurface(_own, CopiedFormat(*target)) : nullptr;
            if (_copied)
                SDL_SetSurfaceBlendMode(_copied.get(), SDL_BLENDMODE_NONE);
        }
        _line.resize(static_cast<size_t>(width));
        // What was drawn before lies in another picture.
        _slots.clear();
        _pairings.clear();
        _free.clear();
        _drawn.Clear();
        _places.Clear();
        _nextLast = 0;
        _area.Resize(width, height);
        _kept.Resize(width, height);
        const auto columns = static_cast<size_t>(_kept.GetColumns());
        _tileChanged.assign(columns, 0);
        _nextChanged.assign(columns + 1, 0);
        _bandTiles.assign(columns, {});
        _changedTiles.reserve(columns);
        _skipped.reserve(columns);
        // Ranges lie a cell apart at least.
        const auto ranges = static_cast<size_t>(width / ChangedArea::Side + 1);
        _pieces.reserve(ranges);
        _starts.resize(ranges + columns);
        for (std::vector<PixelRange>& widened : _widened)
            widened.reserve(ranges);
    }

    // The rectangle of the window that a changed box of the picture, placed so, covers.
    SDL_Rect SentRect(const PixelBox& box, int left, int top) const {
        return {box.Columns.From + left, _picture.GetHeight() - box.Rows.To + top, box.Columns.To - box.Columns.From,
                box.Rows.To - box.Rows.From};
    }

    SDL_Window* _window;
    // Whether the pixels are filled eight at a time, as this processor can.
    bool _hasWideVectors;
    Vec2 _place;
    PictureRows _picture;
    // The picture's pixels when the window's can't hold it, and those as a surface to copy from.
    Bitmap _own;
    std::shared_ptr<SDL_Surface> _copied;
    // Room for the samples of one row.
    std::vector<Pixel> _line;

    // Polygons drawn, each in a slot that it keeps for as long as the frames after draw it the same, so that its box,
    // key and map are worked out once; and the pairing of each slot.
    std::vector<Drawn> _slots;
    std::vector<Pairing> _pairings;
    std::vector<uint32_t> _free;
    // This frame's polygons, filled once it knows which pixels changed, unless a texture changed under them; the frame
    // before's, of which those from `_nextLast` on are not paired yet.
    TwoFrames<uint32_t> _drawn;
    // The place of each one's first corner, in both frames, as PlaceOf gives it.
    TwoFrames<uint64_t> _places;
    size_t _nextLast = 0;
    // Where in the frame before the next polygon is looked for first.
    size_t _guess = 0;
    // Of the bands that changed, the polygons whose rows reach each, in the order drawn.
    std::vector<std::vector<uint32_t>> _inBand;
    std::vector<int> _nextBand;
    // What tiles kept of the lower parts of their stacks, and the band being filled: its changed tiles, for each column
    // the first changed tile at or after it, and what each changed tile's stack holds.
    KeptTiles _kept;
    uint32_t _frame = 0;
    std::vector<uint8_t> _tileChanged;
    std::vector<int> _changedTiles;
    std::vector<int> _nextChanged;
    std::vector<BandTile> _bandTiles;
    std::array<std::vector<PixelRange>, BandRows / ChangedArea::Side> _widened;
    // Of a polygon, the tiles in which it lies under what they kept, and what it fills besides them.
    std::vector<int> _skipped;
    std::vector<PixelRange> _pieces;
    std::vector<Piece> _starts;
    bool _fillsAtOnce = false;
    int64_t _filled = 0;
    ChangedArea _area;
    uint64_t _writes = 0;

    // The window's surface, kept from being freed while it is held, so that a surface made anew never has its address.
    // All is sent again when it is new or the window has lost what it showed.
    std::shared_ptr<SDL_Surface> _target;
    bool _sendsWhole = true;
    std::vector<SDL_Rect> _sent;
};

#pragma clang diagnostic pop

} // namespace

Affine ScreenToTexels(std::span<const Vertex> corners) {
    const Vertex& first = corners[0];
    Affine screen{{}, {}, {}};
    Affine texels;
    for (size_t index = 2; index < corners.size(); ++index) {
        const Vertex& second = corners[index - 1];
        const Vertex& third = corners[index];
        const Affine triangle{second.Position - first.Position, third.Position - first.Position, first.Position};
        if (std::abs(triangle.Determinant()) >= std::abs(screen.Determinant())) {
            screen = triangle;
            texels = {second.Texel - first.Texel, third.Texel - first.Texel, first.Texel};
        }
    }
    return texels * screen.Inverse();
}

std::unique_ptr<Renderer> Renderer::CreateSoftware(SDL_Window* window, bool wideVectors) {
    return std::make_unique<SoftwareRenderer>(window, wideVectors);
}

} // namespace tillside
