#pragma once

#include "engine/graphics/atlas.h"

namespace tillside {

// What one frame cost.
struct FrameStatistics {
    int DrawCalls = 0;
    // Pixels filled, counting each layer.
    int64_t Pixels = 0;
    // Sprites and glyphs that were not in the atlas yet.
    int Rasterised = 0;
};

// The side of a line that `Inward` points to.
struct HalfPlane {
    Vec2 Through;
    Vec2 Inward;
};

// Cuts away what lies outside.
void Cut(Polygon& polygon, const HalfPlane& kept);

// Sends a frame's polygons to the renderer in runs that share a texture, and keeps the atlas that they draw from.
class Batcher {
public:
    explicit Batcher(Renderer& renderer) : _renderer(renderer) {}

    void BeginFrame(Vec2 screenSize);
    // Where the next polygon is built in place, to be added by AddRoom or left for the next. Its corners are stale.
    Polygon& Room();
    // Adds what was built in Room and gives the pixels that it fills, or none when it has fewer than three corners
    // and is left out. It can be read where it was built until the next Room.
    int64_t AddRoom(Texture& texture);
    // Polygons that were added before and fill so many pixels, all at once. They are read where they lie, so they must
    // stay as they are until the batch goes out, or until Own.
    void AddAgain(Texture& texture, std::span<const Polygon> polygons, int64_t pixels);
    // Copies what the batch reads from elsewhere, which may then change.
    void Own();
    void EndFrame();
    const FrameStatistics& GetStatistics() const { return _statistics; }

    // `rasterise` gives the Bitmap when the atlas lacks it.
    template <class Rasterise>
    Raster Fetch(const RasterKey& key, Rasterise rasterise) {
        const Raster* known = Find(key);
        return known ? *known : Store(key, rasterise());
    }
    // Adds a rendering that the atlas lacks.
    Raster Store(const RasterKey& key, const Bitmap& bitmap);
    // Null when the atlas lacks it. Either way it counts as used in this frame.
    const Raster* Find(const RasterKey& key) { return _atlas->Find(key); }
    const Raster* Find(const RasterKey& key, Atlas::Found& found) { return _atlas->Find(key, found); }
    bool Holds(Atlas::Found& found) { return _atlas->Holds(found); }
    Raster GetWhite() const { return _atlas->GetWhite(); }
    // A texture of its own, for pixels that change from frame to frame and would only churn the atlas.
    std::unique_ptr<Texture> CreateTexture(int width, int height) { return _renderer.CreateTexture(width, height); }

private:
    // Room at the end of the batch for so many polygons.
    Polygon* Extend(size_t count);
    void Flush();

    Renderer& _renderer;
    std::optional<Atlas> _atlas;
    Texture* _texture = nullptr;
    // The batch, in order: runs of the polygons drawn anew, which are the first `_batched` of `_batch`, whose memory
    // stays from one frame to the next so that a polygon is only copied; and runs of those sent again where they lie.
    struct Run {
        // Null for a run of `_batch`, from `First`.
        const Polygon* Elsewhere;
        size_t First;
        size_t Count;
    };
    std::vector<Polygon> _batch;
    size_t _batched = 0;
    std::vector<Run> _runs;
    std::vector<std::span<const Polygon>> _sent;
    FrameStatistics _statistics;
};

} // namespace tillside
