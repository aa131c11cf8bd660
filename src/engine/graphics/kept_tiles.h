#pragma once

#include "engine/graphics/bitmap.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace tillside {

// For tiles of a picture, the pixels that the lower part of each one's stack (the polygons that reach it, in order)
// left over black, with a chain of those polygons' keys, kept from frame to frame so that a changed pixel whose lower
// layers stayed the same starts from them.
class KeptTiles {
public:
    static constexpr int Side = 16;
    static constexpr size_t TilePixels = static_cast<size_t>(Side) * Side;

    // What is kept for one tile.
    struct Tile {
        // Over the keys of the polygons that the kept pixels hold.
        uint64_t Chain = 0;
        // How many they hold; none when nothing is kept.
        uint32_t Count = 0;
        // The frame that last started from them.
        uint32_t LastUsed = 0;
        int32_t Slot = -1;
        // In a row, those that started from them and changed only above the polygon after them.
        uint32_t FramesChangedAbove = 0;
    };
    static constexpr uint32_t RisesAfter = 4;

    // The chain over none, and over those below and one more.
    static constexpr uint64_t NoChain = 0xcbf29ce484222325;
    static uint64_t Chain(uint64_t below, uint64_t key) { return (std::rotl(below, 23) ^ key) * 0x9e3779b97f4a7c15; }

    // Forgets all, for a picture of this size.
    void Resize(int width, int height);
    int GetColumns() const { return _columns; }
    Tile& At(int band, int column) { return _tiles[static_cast<size_t>(band * _columns + column)]; }

    // The kept pixels of a tile that holds some, its rows from the bottom, Side apart.
    Pixel* PixelsOf(const Tile& tile) { return _slabs[Slab(tile.Slot)].get() + Offset(tile.Slot); }
    // Gives the tile room for pixels to be kept, unless as many tiles as may keep any do already.
    bool Hold(Tile& tile, uint32_t frame);
    void Drop(Tile& tile);

    // Drops what no frame started from for a while, now and then, and gives the memory back once nothing is kept.
    void Age(uint32_t frame);

private:
    static constexpr int SlabTiles = 64;
    static size_t Slab(int32_t slot) { return static_cast<size_t>(slot / SlabTiles); }
    static size_t Offset(int32_t slot) { return static_cast<size_t>(slot % SlabTiles) * TilePixels; }

    int _columns = 0;
    std::vector<Tile> _tiles;
    // Room for the pixels of SlabTiles tiles each, given out slot by slot.
    std::vector<std::unique_ptr<Pixel[]>> _slabs;
    std::vector<int32_t> _free;
    size_t _kept = 0;
    size_t _mostKept = 0;
    uint32_t _lastAged = 0;
};

} // namespace tillside
