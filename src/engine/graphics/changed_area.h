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

// What a frame drew, in order, and what the frame before drew. Each frame's list becomes the one before as the next
// begins, and keeps its room, so that a frame allocates nothing.
template <class T>
struct TwoFrames {
    std::vector<T> Now;
    std::vector<T> Before;

    void Turn() {
        Now.swap(Before);
        Now.clear();
    }
    void Clear() {
        Now.clear();
        Before.clear();
    }
};

// Which pixels of a picture a frame changed, in cells of a few pixels square. What a frame draws is compared, in order,
// with what the frame before drew: a pixel that no polygon of either frame's difference reaches is drawn over by the
// same polygons in the same order, and shows what it showed.
class ChangedArea {
public:
    static constexpr int Side = 4;

    // All is new.
    void Resize(int width, int height);
    void ChangeAll() { _allChanged = true; }

    // Something drawn, by a key of all that its pixels depend on besides what lies below, over the pixels in `box`.
    void Add(uint64_t key, const PixelBox& box) { _drawn.Now.push_back({key, box}); }
    // Compares with the frame before, and begins the next.
    void Settle();

    // Of the frame that has settled: the changed pixels of the row of cells that holds `row`, left to right.
    std::span<const PixelRange> InRow(int row) const;
    // The first row above `row` of the next row of cells.
    static int NextRow(int row) { return (row / Side + 1) * Side; }
    // The changed rectangles, in as few as their cells allow.
    std::span<const PixelBox> GetBoxes() const { return _boxes; }
    int64_t CountPixels() const { return _pixels; }
    // Of the frame that has settled, what was drawn `index`-th: its key, its box, and whether it was left out of the
    // pairs with the frame before (all were, when all is new).
    uint64_t KeyOf(size_t index) const { return _drawn.Before[index].Key; }
    const PixelBox& BoxOf(size_t index) const { return _drawn.Before[index].Box; }
    bool IsUnpaired(size_t index) const { return _unpaired[index] != 0; }

private:
    struct Drawn {
        uint64_t Key = 0;
        PixelBox Box;
    };

    void Compare();
    void Mark(const PixelBox& box);
    void MarkNow(size_t index);
    void FindRanges();
    void FindBoxes();

    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _rows = 0;
    bool _allChanged = true;
    TwoFrames<Drawn> _drawn;
    // One for each of the frame's polygons that was left unpaired.
    std::vector<uint8_t> _unpaired;
    // One for each cell that changed, row by row from the bottom.
    std::vector<uint8_t> _cells;
    // The ranges of each row of cells, which begin at its index in `_rowStarts`.
    std::vector<PixelRange> _ranges;
    std::vector<int> _rowStarts;
    std::vector<PixelBox> _boxes;
    // The boxes that reach the row of cells below the one being joined.
    std::vector<size_t> _open;
    std::vector<size_t> _nextOpen;
    int64_t _pixels = 0;
};

} // namespace tillside
