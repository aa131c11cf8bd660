#pragma once

#include "engine/graphics/raster.h"
#include "engine/graphics/renderer.h"

#include <list>
#include <unordered_map>
#include <vector>

namespace tillside {

// Keeps what was rasterised lately, within a bounded amount of memory.
//
// Sprites, glyphs and plain colour share one page, so that they go out in one batch; only oversized pictures have
// textures of their own. What was not drawn for the longest time makes room.
class Atlas {
    struct Entry;

public:
    // Where a key was found, so that it is found again without a search for as long as the atlas has neither added nor
    // given up anything since.
    class Found {
        friend class Atlas;

    public:
        Found() = default;
        explicit Found(const RasterKey& key) : _key(key) {}
        const RasterKey& GetKey() const { return _key; }

    private:
        RasterKey _key;
        const Entry* _entry = nullptr;
        uint64_t _generation = 0;
    };

    // A picture with a texture of its own that no frame drew for this many is given up, with its memory: such are
    // large, and most are shown for a while and then not again, such as the loading screen's.
    static constexpr int64_t OwnTextureKeptFrames = 120;

    Atlas(Renderer& renderer, int pageSide);

    int GetPageSide() const { return _pageSide; }
    // Opaque white, of no size.
    Raster GetWhite() const;

    // Either way it counts as used in this frame.
    const Raster* Find(const RasterKey& key);
    // The same, from where it was found before; `found` is kept up to date for `key`.
    const Raster* Find(const RasterKey& key, Found& found);
    // Null when the page is full of what this frame has used; after ClearPage there is room.
    const Raster* TryAdd(const RasterKey& key, const Bitmap& bitmap);
    void ClearPage();

    void EndFrame();

private:
    // What is given up as one: a row of the page, or a texture.
    struct Shelf {
        std::unique_ptr<Texture> OwnTexture;
        int Top = 0;
        int Height = 0;
        int UsedWidth = 0;
        int64_t LastFrame = 0;
        std::vector<RasterKey> Keys;
    };
    using Shelves = std::list<Shelf>;

    struct Entry {
        Raster Place;
        Shelf* Home;
        // What Place's pieces point to, those for a filter after the others.
        std::vector<Rect> Pieces;
    };
    struct KeyHash {
        size_t operator()(const RasterKey& key) const;
    };

    // Sizes in texels, the rim included.
    bool IsOversized(int width, int height) const;
    Shelf& AddOwnTexture(int width, int height);
    Shelf* FindRoom(int width, int height);
    Shelf* FindLowestRowFor(int width, int height);
    Shelf* OpenRow(int height);
    bool DropStalest(Shelves& shelves);
    // Gives the shelf after it.
    Shelves::iterator Drop(Shelves& shelves, Shelves::iterator shelf);
    int CountOversizedTexels() const;

    Renderer& _renderer;
    int _pageSide;
    std::unique_ptr<Texture> _page;
    // From the top down.
    Shelves _rows;
    Shelves _oversized;
    std::unordered_map<RasterKey, Entry, KeyHash> _entries;
    int64_t _frame = 0;
    // A new number, never given to any atlas before, whenever an entry is added or given up.
    uint64_t _generation;
};

} // namespace tillside
