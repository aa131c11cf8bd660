/*
 * Folds the key of each thing drawn into the tiles that its box touches, then compares the tiles
 * with those of the frame before. Resize lays out the grid, the calls of Add follow in drawing
 * order, and Settle turns the tiles that differ into ranges for each band, joins these into boxes
 * and starts the next frame's keys. The results are rebuilt whole by each Settle, and Add leaves
 * them alone.
 */
#include "engine/graphics/changed_tiles.h"

#include <algorithm>

namespace tillside {
namespace {

// The key of a tile over which nothing was drawn.
constexpr uint64_t EmptyKey = 0x6a09e667f3bcc909;

// Folds one more key in, so that the order counts, and mixes the bits with the finaliser of splitmix64.
uint64_t Fold(uint64_t key, uint64_t next) {
    uint64_t mixed = key ^ (next + 0x9e3779b97f4a7c15 + (key << 6) + (key >> 2));
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

} // namespace

void ChangedTiles::Resize(int width, int height) {
    _width = width;
    _height = height;
    _columns = (width + Side - 1) / Side;
    _bands = (height + Side - 1) / Side;
    const size_t tiles = static_cast<size_t>(_columns) * static_cast<size_t>(_bands);
    _keys.assign(tiles, EmptyKey);
    _lastKeys.assign(tiles, EmptyKey);
    _bandStarts.assign(static_cast<size_t>(_bands) + 1, 0);
    _ranges.clear();
    _boxes.clear();
    // Both lists of keys now hold the same value, so without this a first frame that drew nothing
    // would count as unchanged.
    _allChanged = true;
}

void ChangedTiles::Add(uint64_t key, const PixelBox& box) {
    if (box.Columns.From >= box.Columns.To || box.Rows.From >= box.Rows.To)
        return;
    // The box must lie within the picture, as its edges index the tiles directly.
    const int firstColumn = box.Columns.From / Side;
    // `To` is exclusive: columns 10 to 32 touch tiles 0 and 1, as 31 / 16 is 1, where 32 / 16
    // would take in tile 2.
    const int lastColumn = (box.Columns.To - 1) / Side;
    for (int band = box.Rows.From / Side; band <= (box.Rows.To - 1) / Side; ++band) {
        uint64_t* row = _keys.data() + static_cast<ptrdiff_t>(band) * _columns;
        for (int column = firstColumn; column <= lastColumn; ++column)
            row[column] = Fold(row[column], key);
    }
}

void ChangedTiles::Settle() {
    FindRanges();
    FindBoxes();
    // The comparison must be over by now. The older keys are then overwritten, because a tile's
    // folding has to start from the same value in every frame.
    _keys.swap(_lastKeys);
    std::ranges::fill(_keys, EmptyKey);
    _allChanged = false;
}

void ChangedTiles::FindRanges() {
    _ranges.clear();
    _pixels = 0;
    for (int band = 0; band < _bands; ++band) {
        _bandStarts[static_cast<size_t>(band)] = static_cast<int>(_ranges.size());
        const auto offset = static_cast<ptrdiff_t>(band) * _columns;
        // The top band may be cut short: a height of 40 gives bands of 16, 16 and 8 rows.
        const int rows = std::min(Side, _height - band * Side);
        for (int column = 0; column < _columns; ++column) {
            const auto tile = offset + column;
            if (!_allChanged && _keys[static_cast<size_t>(tile)] == _lastKeys[static_cast<size_t>(tile)])
                continue;
            const int from = column * Side;
            const int to = std::min(from + Side, _width);
            // Only a range of this band may grow. If the band below ended with a range up to 32
            // and this one starts at 32, joining them would put the change in the wrong band.
            if (_ranges.size() > static_cast<size_t>(_bandStarts[static_cast<size_t>(band)]) &&
                _ranges.back().To == from)
                _ranges.back().To = to;
            else
                _ranges.push_back({from, to});
            _pixels += static_cast<int64_t>(to - from) * rows;
        }
    }
    _bandStarts.back() = static_cast<int>(_ranges.size());
}

void ChangedTiles::FindBoxes() {
    _boxes.clear();
    for (int band = 0; band < _bands; ++band) {
        const int bottom = band * Side;
        const int top = std::min(bottom + Side, _height);
        // A box that reaches this band from below, over the same columns, grows instead of a new one.
        for (const PixelRange& range : InRow(bottom)) {
            // A box that has grown in this band already ends at `top`, so no box is taken twice.
            const auto below = std::ranges::find_if(_boxes, [&](const PixelBox& box) {
                return box.Rows.To == bottom && box.Columns.From == range.From && box.Columns.To == range.To;
            });
            if (below != _boxes.end())
                below->Rows.To = top;
            else
                _boxes.push_back({range, {bottom, top}});
        }
    }
}

// The row must lie within the picture. The extra last entry of `_bandStarts` ends the top band's
// ranges.
std::span<const PixelRange> ChangedTiles::InRow(int row) const {
    const auto band = static_cast<size_t>(row / Side);
    return std::span(_ranges).subspan(static_cast<size_t>(_bandStarts[band]),
                                      static_cast<size_t>(_bandStarts[band + 1] - _bandStarts[band]));
}

} // namespace tillside
