#include "engine/graphics/changed_area.h"

#include <algorithm>
#include <cstring>

namespace tillside {
namespace {

// How far the comparison looks ahead in either frame for a polygon that both drew, past those that only one drew. A
// longer run than this of polygons that came or went counts as changed in place, which is still right, only larger.
constexpr size_t LookAhead = 32;

// Where `key` lies in `drawn` from `from` on, within the look-ahead; or `drawn.size()`.
template <class Drawn>
size_t FindAhead(std::span<const Drawn> drawn, size_t from, uint64_t key) {
    const size_t end = std::min(drawn.size(), from + LookAhead);
    for (size_t at = from; at < end; ++at)
        if (drawn[at].Key == key)
            return at;
    return drawn.size();
}

} // namespace

void ChangedArea::Resize(int width, int height) {
    _width = width;
    _height = height;
    _columns = (width + Side - 1) / Side;
    _rows = (height + Side - 1) / Side;
    _cells.assign(static_cast<size_t>(_columns) * static_cast<size_t>(_rows), 0);
    _rowStarts.assign(static_cast<size_t>(_rows) + 1, 0);
    _drawn.Clear();
    _ranges.clear();
    _boxes.clear();
    _allChanged = true;
}

void ChangedArea::Settle() {
    std::ranges::fill(_cells, _allChanged ? 1 : 0);
    _unpaired.assign(_drawn.Now.size(), _allChanged ? 1 : 0);
    if (!_allChanged)
        Compare();
    FindRanges();
    FindBoxes();
    _drawn.Turn();
    _allChanged = false;
}

// Walks both frames' polygons in order, pairing those that both drew, and marks where each of the others lies. The
// pairs keep their order in both frames, so that what is left unmarked is drawn over by the same polygons in the same
// order. Most of a frame is as it was; where it is not, a polygon changed in place (a part of a skeleton that moved),
// or some came (what moved into view) or went.
void ChangedArea::Compare() {
    const std::span<const Drawn> now(_drawn.Now);
    const std::span<const Drawn> before(_drawn.Before);
    size_t next = 0;
    size_t last = 0;
    while (next < now.size() && last < before.size()) {
        if (now[next].Key == before[last].Key) {
            ++next;
            ++last;
            continue;
        }
        const bool pairsAfter =
            next + 1 < now.size() && last + 1 < before.size() && now[next + 1].Key == before[last + 1].Key;
        if (!pairsAfter) {
            if (const size_t went = FindAhead(before, last + 1, now[next].Key); went < before.size()) {
                for (; last < went; ++last)
                    Mark(before[last].Box);
                continue;
            }
            if (const size_t came = FindAhead(now, next + 1, before[last].Key); came < now.size()) {
                for (; next < came; ++next)
                    MarkNow(next);
                continue;
            }
        }
        MarkNow(next++);
        Mark(before[last++].Box);
    }
    for (; next < now.size(); ++next)
        MarkNow(next);
    for (; last < before.size(); ++last)
        Mark(before[last].Box);
}

void ChangedArea::MarkNow(size_t index) {
    _unpaired[index] = 1;
    Mark(_drawn.Now[index].Box);
}

void ChangedArea::Mark(const PixelBox& box) {
    if (box.Columns.From >= box.Columns.To || box.Rows.From >= box.Rows.To)
        return;
    const int firstColumn = box.Columns.From / Side;
    const auto count = static_cast<size_t>((box.Columns.To - 1) / Side - firstColumn + 1);
    for (int row = box.Rows.From / Side; row <= (box.Rows.To - 1) / Side; ++row)
        std::memset(_cells.data() + static_cast<ptrdiff_t>(row) * _columns + firstColumn, 1, count);
}

void ChangedArea::FindRanges() {
    _ranges.clear();
    _pixels = 0;
    for (int row = 0; row < _rows; ++row) {
        _rowStarts[static_cast<size_t>(row)] = static_cast<int>(_ranges.size());
        const uint8_t* cells = _cells.data() + static_cast<ptrdiff_t>(row) * _columns;
        const uint8_t* const end = cells + _columns;
        const int height = std::min(Side, _height - row * Side);
        for (const uint8_t* from = cells; from < end;) {
            from = static_cast<const uint8_t*>(std::memchr(from, 1, static_cast<size_t>(end - from)));
            if (!from)
                break;
            const auto* to = static_cast<const uint8_t*>(std::memchr(from, 0, static_cast<size_t>(end - from)));
            if (!to)
                to = end;
            const PixelRange range{static_cast<int>(from - cells) * Side,
                                   std::min(static_cast<int>(to - cells) * Side, _width)};
            _ranges.push_back(range);
            _pixels += static_cast<int64_t>(range.To - range.From) * height;
            from = to;
        }
    }
    _rowStarts.back() = static_cast<int>(_ranges.size());
}

void ChangedArea::FindBoxes() {
    _boxes.clear();
    _open.clear();
    for (int row = 0; row < _rows; ++row) {
        const int bottom = row * Side;
        const int top = std::min(bottom + Side, _height);
        // A box that reaches this row from below, over the same columns, grows instead of a new one. Both the boxes
        // open below and the ranges lie left to right.
        _nextOpen.clear();
        auto below = _open.begin();
        for (const PixelRange& range : InRow(bottom)) {
            for (; below != _open.end() && _boxes[*below].Columns.From < range.From; ++below) {
            }
            if (below != _open.end() && _boxes[*below].Columns.From == range.From &&
                _boxes[*below].Columns.To == range.To) {
                _boxes[*below].Rows.To = top;
                _nextOpen.push_back(*below);
            } else {
                _nextOpen.push_back(_boxes.size());
                _boxes.push_back({range, {bottom, top}});
            }
        }
        _open.swap(_nextOpen);
    }
}

std::span<const PixelRange> ChangedArea::InRow(int row) const {
    const auto index = static_cast<size_t>(row / Side);
    return std::span(_ranges).subspan(static_cast<size_t>(_rowStarts[index]),
                                      static_cast<size_t>(_rowStarts[index + 1] - _rowStarts[index]));
}

} // namespace tillside
