#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tillside {

// Pixels of one row or column from `From` up to `To`.
struct PixelRange {
    int From = 0;
    int To = 0;
};

// A rectangle of whole pixels, its rows counted from the bottom.
struct PixelBox {
    PixelRange Columns;
    PixelRange Rows;
};

// Which tiles of a picture a frame changed. Each tile keeps a key of all that was drawn over it, in order; a tile whose
// key is the one of the frame before shows what it showed then, and need not be filled again.
class ChangedTiles {
public:
    static constexpr int Side = 16;

    // All is new.
    void Resize(int width, int height);
    void ChangeAll() { _allChanged = true; }

    // Something drawn, by its key, over the pixels in `box`.
    void Add(uint64_t key, const PixelBox& box);
    // Compares with the frame before, and begins the next.
    void Settle();

    // Of the frame that has settled: the changed pixels of a row, left to right.
    std::span<const PixelRange> InRow(int row) const;
    // The first row above `row` of the next band of tiles.
    static int NextBand(int row) { return (row / Side + 1) * Side; }
    // The changed rectangles, in as few as their tiles allow.
    std::span<const PixelBox> GetBoxes() const { return _boxes; }
    int64_t CountPixels() const { return _pixels; }

private:
    void FindRanges();
    void FindBoxes();

    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _bands = 0;
    bool _allChanged = true;
    std::vector<uint64_t> _keys;
    std::vector<uint64_t> _lastKeys;
    // The ranges of each band, which begin at its index in `_bandStarts`.
    std::vector<PixelRange> _ranges;
    std::vector<int> _bandStarts;
    std::vector<PixelBox> _boxes;
    int64_t _pixels = 0;
};

} // namespace tillside
