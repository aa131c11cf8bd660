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
    struct Shelf;

public:
    // Where a key was found, and a copy of its raster, so that it is found again without a search and without a read of
    // the atlas's own records for as long as the atlas has given up nothing since; one that the atlas lacked is looked
    // for again once anything was added.
    class Found {
        friend class Atlas;

    public:
        Found() = default;
        explicit Found(const RasterKey& key) : _key(key) {}
        // What is still to be checked against the atlas (Holds).
        Found(const RasterKey& key, const Raster& place) : _key(key), _place(place) {}
        const RasterKey& GetKey() const { return _key; }
        const Raster& GetPlace() const { return _place; }

    private:
        RasterKey _key;
        Raster _place;
        // Null while the atlas lacked the key.
        Shelf* _home = nullptr;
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
    // The same, from where it was found before; `found` is kept up to date for `key`, and holds what this gives.
    const Raster* Find(const RasterKey& key, Found& found);
    // Whether the atlas still holds `found`'s key where `found` says, which then counts as used in this frame.
    bool Holds(Found& found);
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
    // New numbers, never given to any atlas before: whenever an entry is added or given up, and whenever one is given
    // up or replaced. Adding leaves every other entry where it lies.
    uint64_t _generation;
    uint64_t _heldGeneration;
};

} // namespace tillside
