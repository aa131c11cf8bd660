#include "engine/graphics/kept_tiles.h"

namespace tillside {
namespace {

// Frames between two looks for what is no longer started from, and how long that may rest before it goes. What a
// person who walks on leaves behind is not started from again, and tiles that keep anew start afresh from black.
constexpr uint32_t AgedEvery = 10;
constexpr uint32_t KeptFor = 30;

// At most one tile in so many keeps pixels, which bounds their memory to that share of the picture's. The main screen
// holds some 800 tiles' pixels at a time, of 3,600.
constexpr size_t KeptShare = 4;

} // namespace

void KeptTiles::Resize(int width, int height) {
    _columns = (width + Side - 1) / Side;
    const int rows = (height + Side - 1) / Side;
    _tiles.assign(static_cast<size_t>(_columns) * static_cast<size_t>(rows), {});
    _slabs.clear();
    _free.clear();
    _kept = 0;
    _mostKept = _tiles.size() / KeptShare;
}

bool KeptTiles::Hold(Tile& tile, uint32_t frame) {
    tile.LastUsed = frame;
    if (tile.Slot >= 0)
        return true;
    if (_kept == _mostKept)
        return false;
    if (_free.empty()) {
        const auto first = static_cast<int32_t>(_slabs.size() * SlabTiles);
        _slabs.push_back(std::make_unique_for_overwrite<Pixel[]>(SlabTiles * TilePixels));
        _free.reserve(_slabs.size() * SlabTiles);
        for (int32_t slot = first + SlabTiles - 1; slot >= first; --slot)
            _free.push_back(slot);
    }
    tile.Slot = _free.back();
    _free.pop_back();
    ++_kept;
    return true;
}

void KeptTiles::Drop(Tile& tile) {
    if (tile.Slot >= 0) {
        _free.push_back(tile.Slot);
        --_kept;
    }
    tile = {};
}

void KeptTiles::Age(uint32_t frame) {
    if (frame - _lastAged < AgedEvery)
        return;
    _lastAged = frame;
    for (Tile& tile : _tiles)
        if (tile.Slot >= 0 && frame - tile.LastUsed > KeptFor)
            Drop(tile);
    if (_kept == 0 && !_slabs.empty()) {
        _slabs.clear();
        _slabs.shrink_to_fit();
        _free.clear();
        _free.shrink_to_fit();
    }
}

} // namespace tillside
