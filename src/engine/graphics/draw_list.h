#pragma once

#include "engine/base/color.h"
#include "engine/graphics/batcher.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/raster.h"
#include "engine/graphics/raster_workers.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tillside {

// Where and how something is drawn.
struct Paint {
    // From its own coordinates to the screen's pixels.
    Affine ToScreen;
    Color Tint;
    bool Grey = false;
    // Off, it glides between pixels where it would step from one to the next: for parts that must move as one.
    bool Snap = true;
    // From where it is drawn on the screen now to where it will be once the animation that grows or shrinks it has
    // settled. It is then drawn as it will look there, mapped back to here, and so rasterised once.
    Affine ToRest;

    // The same to the bit, as what was drawn with one is sent again for the other: a few words compared at once.
    bool operator==(const Paint& other) const {
        const auto same = [](const auto& one, const auto& another) {
            static_assert(std::is_trivially_copyable_v<std::remove_cvref_t<decltype(one)>>);
            return std::memcmp(&one, &another, sizeof(one)) == 0;
        };
        return same(ToScreen, other.ToScreen) && same(Tint, other.Tint) && Grey == other.Grey && Snap == other.Snap &&
               same(ToRest, other.ToRest);
    }
};

// What doesn't land on pixels is rasterised at a few sizes, each for a step of the sizes that it is drawn at: from
// `Low` up to but not including `High`, all filter to `Size`.
struct FilterStep {
    float Low = 0;
    float High = 0;
    float Size = 0;
};

// The sizes at which one graphic was drawn in this frame and in the one before, so that a size counts as kept when the
// graphic itself drew it a frame earlier, whatever else drew it; and, for a figure's part that moves in every frame,
// the filter's steps and the picture that it last drew from, which it mostly keeps.
class DrawnSizes {
    friend class DrawList;

    static constexpr size_t Most = 2;
    uint64_t _frame = 0;
    std::array<Vec2, Most> _now{};
    std::array<Vec2, Most> _before{};
    uint8_t _countNow = 0;
    uint8_t _countBefore = 0;
    // Whether it drew at all in the frame before, and more sizes than it keeps there.
    bool _drewBefore = false;
    bool _overflowNow = false;
    bool _overflowBefore = false;
    std::array<FilterStep, 2> _steps{};
    Atlas::Found _picture;
};

// The triangles of one frame, gathered into as few batches as their textures allow.
//
// What stands upright and keeps its size is rasterised at exactly that size and lands on whole pixels. What turns,
// grows or shrinks is filtered from the next of a few sizes, so that it needn't be rasterised in every frame. What
// grows or shrinks on its way to a size where it will rest (`Paint::ToRest`) is drawn as it will look there, mapped
// back to where it is, and so is rasterised once, at the size that it keeps.
//
// Given workers, pictures are rasterised beside the frames: until a picture's rendering is done, it is drawn from
// another of its sizes that the atlas holds, stretched, or not at all; what is drawn so is not kept. What rasterises
// itself may ask them too (Prepare).
class DrawList {
public:
    // Whether a new size must last for two frames to count as kept. A still picture can't wait for that.
    enum class Settling { AfterOneFrame, AtOnce };
    DrawList(Batcher& batcher, Settling settling, RasterWorkers* workers = nullptr)
        : _batcher(batcher), _settling(settling), _workers(workers) {}

    void BeginFrame(Vec2 screenSize);
    void EndFrame();

    // An empty sprite draws a plain rectangle. `part` is in fractions of the sprite, and fills all of `rect`.
    void AddSprite(const Sprite& sprite, const Rect& rect, const Paint& paint, const Rect& part = {{0, 0}, {1, 1}});
    // The borders keep their authored size, times `borderScale`; the middle stretches.
    void AddSliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale = 1);
    // What AddSliced puts between the borders, in the coordinates of `rect`.
    static Rect SlicedMiddle(const Sprite& sprite, const Rect& rect, float borderScale = 1);
    // Of what AddSliced draws, what a sprite whose straight sides are opaque fills for certain: its middle, stretched
    // out to those sides along one axis and along the other, the larger of the two first.
    static std::array<Rect, 2> SlicedFilled(const Sprite& sprite, const Rect& rect, float borderScale = 1);
    // Repeats the sprite at `tileSize` from the rectangle's lower left corner.
    void AddTiled(const Sprite& sprite, const Rect& rect, const Paint& paint, Vec2 tileSize);

    // Clips nest. What lies wholly outside the present one costs nothing.
    void PushClip(const Rect& pixels);
    void PopClip();
    bool IsVisible(const Rect& pixels) const;

    // Opaque rectangles, in pixels, that are drawn later over what comes now. What lies wholly behind one is left out,
    // and a patch that one crosses from side to side is cut to what shows. The caller keeps them until it sets others,
    // and gives their key, which it builds from NoCovers one cover at a time, in any order that it always keeps.
    void SetCovers(std::span<const Rect> covers, uint64_t key) {
        _covers = covers;
        _coversKey = key;
    }
    static constexpr uint64_t NoCovers = 14695981039346656037u;
    // Two sets of covers that differ at all differ here but by a rare chance.
    static uint64_t AddToCoversKey(uint64_t key, const Rect& cover);
    // For what adds many patches within `pixels`, such as a figure of many parts: until WidenCovers, only the covers
    // that reach into it are looked at, which hide and cut the same; and while the clip holds all of it, what is added
    // is not asked whether it is in sight before its patches are.
    void NarrowCovers(const Rect& pixels);
    void WidenCovers() {
        _covers = _allCovers;
        _allInSight = false;
    }

    // While there is one, only what lies in this corner of the screen is drawn. It opens clockwise from the first
    // direction to the second, by half a turn at most.
    struct Wedge {
        Vec2 Tip;
        Vec2 From;
        Vec2 To;
    };
    void SetWedge(const std::optional<Wedge>& wedge) {
        if (wedge)
            SpoilBranch();
        _wedge = wedge;
    }

    // For what rasterises itself, such as glyphs. `scale` is any measure of its size on the screen along each axis.
    // Between the two, the sizes that decide it are those of `sizes`' graphic.
    bool LandsOnPixels(const Paint& paint, Vec2 scale);
    DrawnSizes* BeginGraphic(DrawnSizes& sizes) {
        if (_branch)
            _branch->_sizes.push_back(&sizes);
        return std::exchange(_sizes, &sizes);
    }
    void EndGraphic(DrawnSizes* outer) { _sizes = outer; }
    // For what rasterises itself: between the two, what is added in the coordinates of the paint at rest, which
    // BeginAtRest gives, lands where the paint is now. Its sizes land on pixels as they will at rest.
    Paint BeginAtRest(const Paint& paint);
    void EndAtRest() { _atRest.reset(); }
    // The size at which to rasterise what doesn't land on pixels.
    static float FilteredSize(float pixels);
    // The step of sizes around it; near where a step begins, or below the smallest, it holds no size.
    static FilterStep FilterStepOf(float pixels);
    // `rasterise` gives the Bitmap when the atlas lacks it.
    template <class Rasterise>
    Raster Fetch(const RasterKey& key, Rasterise rasterise) {
        const Raster raster = _batcher.Fetch(key, rasterise);
        NoteFetched(key, raster);
        return raster;
    }
    // For what rasterises itself and shows whole or not at all, such as a text: true when the atlas holds the raster,
    // which Fetch then gives at once. Given workers, one that the atlas lacks is asked of them and comes in a later
    // frame, and what is drawn in the meantime is not kept; without, it is rasterised now. `ask()` gives the
    // RasterWorkers::Rendering.
    template <class Ask>
    bool Prepare(const RasterKey& key, Ask ask) {
        if (_batcher.Find(key))
            return true;
        if (!_workers) {
            _batcher.Store(key, ask()());
            return true;
        }
        if (std::optional<Bitmap> done = _workers->Take(key, ask)) {
            _batcher.Store(key, *done);
            return true;
        }
        _keeping = nullptr;
        SpoilBranch();
        return false;
    }
    // For what rasterises itself and must show in this frame, such as a text that was on the screen in the frame
    // before: the raster when the atlas holds it. Given workers, one that it lacks is asked of them and none is given
    // until it comes in a later frame, nor is what is drawn in the meantime kept; without, it is rasterised now.
    template <class Ask>
    std::optional<Raster> FetchOrAsk(const RasterKey& key, Ask ask) {
        if (const Raster* known = _batcher.Find(key)) {
            NoteFetched(key, *known);
            return *known;
        }
        std::optional<Bitmap> done = _workers ? _workers->Take(key, ask) : std::optional<Bitmap>(ask()());
        if (!done) {
            _keeping = nullptr;
            return std::nullopt;
        }
        const Raster raster = _batcher.Store(key, *done);
        NoteFetched(key, raster);
        return raster;
    }
    // Null when the atlas lacks it; nothing is rasterised.
    const Raster* FindHeld(const RasterKey& key) { return _batcher.Find(key); }
    // Counts the frames that it began.
    uint64_t GetFrameNumber() const { return _frameNumber; }
    // A texture of its own, for pixels that change from frame to frame and would only churn the atlas.
    std::unique_ptr<Texture> CreateTexture(int width, int height) { return _batcher.CreateTexture(width, height); }
    // Draws the `source` rectangle of a raster, in pixels from its lower left corner, into `rect`.
    void AddPatch(const Raster& raster, const Rect& source, const Rect& rect, const Paint& paint);

    // What one graphic added in a frame, kept so that it can be sent again as it was while nothing that made it has
    // changed. Its owner keeps its own inputs and compares them; the draw list checks the rest: the clip and the
    // covers that it was drawn under, the sizes that had settled, and that every raster is still where it was.
    class Kept {
        friend class DrawList;

    public:
        // It is not sent again until it has been kept anew.
        void Forget() { _list = nullptr; }

    private:
        const DrawList* _list = nullptr;
        // The frame in which it was last drawn or sent, and whether all of its sizes were on the pixel grid then.
        uint64_t _sent = 0;
        bool _onPixels = false;
        Rect _clip;
        uint64_t _covers = 0;
        struct Scale {
            Vec2 Value;
            bool OnPixels;
        };
        // Polygons in a row that share a texture, and the pixels that they fill.
        struct Run {
            Texture* Sheet;
            size_t Count;
            int64_t Pixels;
        };
        std::vector<Scale> _scales;
        std::vector<Atlas::Found> _rasters;
        std::vector<Run> _runs;
        std::vector<Polygon> _polygons;
    };
    // True when all that `kept` holds is still good here, and has been added again. Otherwise its owner draws anew
    // between BeginKeeping and EndKeeping. Under a wedge nothing is kept.
    bool Replay(Kept& kept);
    void BeginKeeping(Kept& kept);
    void EndKeeping();

    // The last frame in which something that shows whole or not at all was drawn whole.
    struct Shown {
        const DrawList* By = nullptr;
        uint64_t Frame = 0;
    };
    void MarkShown(Shown& shown);
    bool WasShownBefore(const Shown& shown) const { return shown.By == this && shown.Frame + 1 >= _frameNumber; }

    // What many graphics added in a row, such as a subtree of a canvas, kept as one: its owner knows that none of
    // them changed, and the draw list checks what it checks for each (Replay), once for all. Sending it again counts
    // each graphic as drawn, as sending each again would.
    class KeptBranch {
        friend class DrawList;

    public:
        void Forget() { _output.Forget(); }

    private:
        Kept _output;
        std::vector<DrawnSizes*> _sizes;
        std::vector<Shown*> _shown;
        bool _spoilt = false;
    };
    // As Replay.
    bool Replay(KeptBranch& kept);
    // One branch at a time; all that is added until EndBranch is kept, including what is sent again. A graphic that
    // can't keep what it draws, or a wedge, spoils it, and it is then forgotten.
    void BeginBranch(KeptBranch& kept);
    void EndBranch();
    bool IsKeepingBranch() const { return _branch != nullptr; }
    void SpoilBranch() {
        if (_branch)
            _branch->_spoilt = true;
    }

private:
    struct Frame;

    // A size drawn in this frame, which may land on pixels in the next.
    void NoteScale(Vec2 scale);
    bool WasDrawnBefore(Vec2 scale);
    bool IsVisibleNow(const Rect& pixels) const;
    void BringUpToDate(DrawnSizes& sizes) const;
    template <class Drawing>
    void DrawAtRest(const Paint& paint, Drawing draw) {
        const Paint rest = BeginAtRest(paint);
        draw(rest);
        EndAtRest();
    }
    Rect ToShown(const Rect& pixels) const;
    void NoteFetched(const RasterKey& key, const Raster& raster);
    // Empties what is kept, to be filled from here in this frame, and then marks it as drawn in it.
    void Restart(Kept& kept);
    void Seal(Kept& kept);
    // Adds to what is kept polygons that share a texture.
    static void KeepPolygons(Kept& kept, Texture* sheet, std::span<const Polygon> polygons, int64_t pixels);
    static void KeepScale(Kept& kept, Vec2 scale, bool onPixels);
    static void KeepRaster(Kept& kept, const RasterKey& key, const Raster& raster);
    static void KeepRaster(Kept& kept, const Atlas::Found& found);

    // As AddPatch, in a frame's brush.
    void AddPatch(const Raster& raster, const Rect& source, const Rect& rect, const Frame& frame);
    void AddPatch(const Raster& raster, const Rect& source, const Rect& rect, const Paint& paint, bool onPixels);
    // The same, in the paint where it is drawn now.
    void AddShownPatch(const Raster& raster, const Rect& source, const Rect& rect, const Paint& paint, bool onPixels);
    // A piece of a patch that lands texel for pixel has been cut from it at whole pixels.
    // One that samples by its whole's map may be cut anywhere, without a rounding.
    void AddPatchBehind(const Raster& raster, const Rect& source, const Rect& rect, const Paint& paint, size_t cover,
                        bool piece = false, const Polygon::Whole* whole = nullptr);
    static std::array<Vertex, 4> CornersOf(const Raster& raster, const Rect& source, const Rect& rect,
                                           const Affine& map);
    // The map by which a patch that is filtered fills its pixels, for its pieces; none where it can't give it to them.
    std::optional<Polygon::Whole> WholeOf(const Raster& raster, const Rect& source, const Rect& rect,
                                          const Paint& paint) const;
    bool IsWorthDrawing(const Rect& rect, const Paint& paint) const;
    static bool IsWorthCutting(const Rect& hidden);
    Pixel TintOf(const Paint& paint);
    void AddPlain(const Rect& rect, const Paint& paint);
    enum class Sliced { No, Yes };
    // None while the picture has no rendering to show.
    std::optional<Raster> FetchPicture(const Sprite& sprite, Vec2 pixels, const Frame& frame,
                                       Sliced sliced = Sliced::No);
    // One that the atlas lacks.
    std::optional<Raster> FetchFromWorkers(const Picture& picture, const RasterKey& key, Sliced sliced);
    // Null when the atlas lacks it.
    const Raster* FindPicture(const RasterKey& key);
    // FilteredSize along each axis.
    Vec2 FilteredSizes(Vec2 pixels);
    // Another size of the same picture, equally grey, that the atlas holds: the nearest in area.
    const Raster* FindStandIn(const RasterKey& key);

    Batcher& _batcher;
    Settling _settling;
    RasterWorkers* _workers;
    // By picture, the sizes that the workers rendered, which may still be in the atlas.
    std::unordered_map<uint64_t, std::vector<RasterKey>> _rendered;
    std::vector<Rect> _clips;
    std::optional<Wedge> _wedge;
    std::span<const Rect> _covers;
    uint64_t _coversKey = NoCovers;
    std::span<const Rect> _allCovers;
    std::vector<Rect> _narrowedCovers;
    // Between NarrowCovers and WidenCovers, while no other clip is pushed: the clip holds all that is added.
    bool _allInSight = false;
    Kept* _keeping = nullptr;
    KeptBranch* _branch = nullptr;
    // Patches in a row mostly share a tint, whose pixel takes longer to work out than to compare.
    Color _lastTint;
    bool _lastGrey = false;
    Pixel _lastPixel = WhitePixel;
    // The sizes that anything drew, by the last two frames that drew each. Sizes are told apart on both axes: one that
    // grows as wide as it shrinks in height has not kept its size.
    class Scales {
    public:
        void Note(Vec2 scale, uint64_t frame);
        bool WasDrawnIn(Vec2 scale, uint64_t frame) const;

    private:
        struct Slot {
            Vec2 Scale;
            // None while the slot is free.
            uint64_t Last = 0;
            uint64_t Before = 0;
        };
        size_t Place(Vec2 scale) const;
        // Makes room, leaving out what no frame since the one before `frame` drew.
        void Rebuild(uint64_t frame);

        // A power of two long; the spare keeps its memory for the next rebuild.
        std::vector<Slot> _slots;
        std::vector<Slot> _spare;
        size_t _used = 0;
    };
    Scales _scales;
    uint64_t _frameNumber = 0;
    DrawnSizes* _sizes = nullptr;
    // While drawing at rest: from there to where it is drawn now, and back.
    struct Rest {
        Affine ToRest;
        Affine FromRest;
    };
    std::optional<Rest> _atRest;
};

// A graphic's output, kept with what of its own made it: a `Look` that compares equal for as long as all of the
// graphic's own that its drawing depends on stays the same. What moves from frame to frame costs nothing to keep,
// since only what has stood still for a frame is kept.
template <class Look>
class KeptDrawing {
public:
    // Sends the output again while `look` and all that the draw list checks are as they were. Otherwise `draw` adds it
    // anew, and that is kept if the look is as it was in the frame before.
    template <class Drawing>
    void Draw(DrawList& list, Look look, Drawing draw) {
        if (!_kept)
            _kept = std::make_unique<Kept>();
        Kept& kept = *_kept;
        DrawnSizes* const outer = list.BeginGraphic(kept.Sizes);
        if (look != kept.Shown) {
            kept.Output.Forget();
            draw();
            kept.Shown = std::move(look);
        } else if (!list.Replay(kept.Output)) {
            list.BeginKeeping(kept.Output);
            draw();
            list.EndKeeping();
        }
        list.EndGraphic(outer);
    }

private:
    struct Kept {
        Look Shown{};
        DrawList::Kept Output;
        DrawnSizes Sizes;
    };
    // Made when it is first drawn: most graphics of a level stand in windows that are closed, and are never drawn.
    std::unique_ptr<Kept> _kept;
};

} // namespace tillside
