/*
 * Gathers a frame's polygons into runs that share a texture and sends them to the renderer with
 * one draw call per batch. BeginFrame comes first, since it makes the atlas that the other calls
 * use. New polygons are built in the slot that Room gives and counted in by AddRoom, while
 * AddAgain only points to polygons lying elsewhere. A batch goes out through Flush when the
 * texture changes, when the atlas page must be cleared and when the frame ends.
 */
#include "engine/graphics/batcher.h"

#include "engine/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace tillside {
namespace {

// The page holds about four screens' worth of pixels.
int PageSideFor(Vec2 screenSize) {
    constexpr float TallScreen = 1500;
    return screenSize.Y > TallScreen ? 4096 : 2048;
}

float AreaOf(const Polygon& polygon) {
    const auto corner = [&polygon](size_t index) { return polygon.Corners[index].Position; };
    // Most are patches that no clip has cut: half the cross product of the diagonals.
    if (polygon.CornerCount == 4) {
        const Vec2 one = corner(2) - corner(0);
        const Vec2 other = corner(3) - corner(1);
        return std::abs(one.X * other.Y - one.Y * other.X) / 2;
    }
    float twice = 0;
    Vec2 previous = polygon.GetCorners().back().Position;
    for (const Vertex& each : polygon.GetCorners()) {
        twice += previous.X * each.Position.Y - each.Position.X * previous.Y;
        previous = each.Position;
    }
    return std::abs(twice) / 2;
}

// To the nearest whole pixel, half way to the even one, as RoundToInt does, for an area, which is never negative.
int64_t RoundArea(float area) {
    constexpr float Largest = 1 << 30;
    // Written as a negation so that NaN goes to RoundToInt too, and not into the cast below.
    if (!(area < Largest))
        return RoundToInt(area);
    const auto whole = static_cast<int64_t>(area);
    const float rest = area - static_cast<float>(whole);
    // An area of 2.5 gives 2 and one of 3.5 gives 4.
    return whole + (rest > 0.5f || (rest == 0.5f && (whole & 1) != 0) ? 1 : 0);
}

} // namespace

// Walks the edges once, keeping corners at a depth of zero or more and adding one where an edge
// crosses the line.
void Cut(Polygon& polygon, const HalfPlane& kept) {
    if (polygon.CornerCount == 0)
        return;
    const auto depthOf = [&kept](const Vertex& corner) {
        const Vec2 product = (corner.Position - kept.Through) * kept.Inward;
        return product.X + product.Y;
    };
    const auto keep = [&polygon](const Vertex& corner) {
        if (polygon.CornerCount < Polygon::MostCorners)
            polygon.Corners[polygon.CornerCount++] = corner;
    };

    const Polygon whole = polygon;
    polygon.CornerCount = 0;
    Vertex from = whole.GetCorners().back();
    for (const Vertex& to : whole.GetCorners()) {
        const float fromDepth = depthOf(from);
        const float toDepth = depthOf(to);
        // A corner right on the line makes the product zero, so it is kept once below and not
        // added again as a crossing. Depths of 3 and -1 cross at 3 / 4 of the way.
        if (fromDepth * toDepth < 0) {
            const float crossing = fromDepth / (fromDepth - toDepth);
            keep({Lerp(from.Position, to.Position, crossing), Lerp(from.Texel, to.Texel, crossing)});
        }
        if (toDepth >= 0)
            keep(to);
        from = to;
    }
}

void Batcher::BeginFrame(Vec2 screenSize) {
    _statistics = {};
    _batched = 0;
    _runs.clear();
    if (const int side = PageSideFor(screenSize); !_atlas || _atlas->GetPageSide() != side)
        _atlas.emplace(_renderer, side);
}

// Gives the same slot until AddRoom takes it. Growing moves the batch, so a reference from an
// earlier call may not outlive this one.
Polygon& Batcher::Room() {
    if (_batched == _batch.size())
        _batch.resize(std::max<size_t>(1, 2 * _batch.size()));
    return _batch[_batched];
}

int64_t Batcher::AddRoom(Texture& texture) {
    const Polygon& polygon = _batch[_batched];
    if (polygon.CornerCount < 3)
        return 0;
    if (&texture != _texture && !_runs.empty()) {
        // It goes first in the next batch.
        Flush();
        // Flush has set `_batched` to 0 but left the memory alone, so the polygon can still be
        // read from its old slot.
        if (&polygon != &_batch.front())
            _batch.front() = polygon;
    }
    _texture = &texture;
    // After Own the last run may not end at `_batched`: with two polygons from elsewhere followed
    // by a run of 0 to 2, the copies land at 3 and 4, and the next polygon, at 5, needs a new run.
    if (_runs.empty() || _runs.back().Elsewhere || _runs.back().First + _runs.back().Count != _batched)
        _runs.push_back({nullptr, _batched, 0});
    ++_runs.back().Count;
    const int64_t pixels = RoundArea(AreaOf(_batch[_batched]));
    ++_batched;
    _statistics.Pixels += pixels;
    return pixels;
}

void Batcher::AddAgain(Texture& texture, std::span<const Polygon> polygons, int64_t pixels) {
    if (&texture != _texture)
        Flush();
    _texture = &texture;
    if (!polygons.empty())
        _runs.push_back({polygons.data(), 0, polygons.size()});
    _statistics.Pixels += pixels;
}

void Batcher::Own() {
    static_assert(std::is_trivially_copyable_v<Polygon>);
    for (Run& run : _runs) {
        if (!run.Elsewhere)
            continue;
        const size_t first = _batched;
        std::memcpy(Extend(run.Count), run.Elsewhere, run.Count * sizeof(Polygon));
        // Replaced in its place among the runs, so the drawing order stays although the copy lies
        // at the end of the batch.
        run = {nullptr, first, run.Count};
    }
}

Polygon* Batcher::Extend(size_t count) {
    if (_batched + count > _batch.size())
        _batch.resize(std::max(_batched + count, 2 * _batch.size()));
    Polygon* room = _batch.data() + _batched;
    _batched += count;
    return room;
}

void Batcher::EndFrame() {
    Flush();
    // A run holds a polygon at least, so that a frame that draws no more than the batch has held needs no more memory.
    _runs.reserve(_batch.size());
    _sent.reserve(_batch.size());
    _atlas->EndFrame();
}

// To be called before Room and not between Room and AddRoom, as a flush here moves the slot that
// AddRoom reads.
Raster Batcher::Store(const RasterKey& key, const Bitmap& bitmap) {
    ++_statistics.Rasterised;
    if (const Raster* added = _atlas->TryAdd(key, bitmap))
        return *added;
    // What waits to be drawn still needs the page as it is.
    Flush();
    _atlas->ClearPage();
    return *_atlas->TryAdd(key, bitmap);
}

void Batcher::Flush() {
    if (_runs.empty())
        return;
    _sent.clear();
    // Runs of the batch keep an index and become pointers only here, when the batch can no longer
    // grow and move.
    for (const Run& run : _runs)
        _sent.emplace_back(run.Elsewhere ? run.Elsewhere : _batch.data() + run.First, run.Count);
    _renderer.Draw(*_texture, _sent);
    _runs.clear();
    _batched = 0;
    ++_statistics.DrawCalls;
}

} // namespace tillside
