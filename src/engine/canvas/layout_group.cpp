/*
 * Measures and places the children of rows, columns and grids, one axis at a time. The base class
 * collects the items that take part and hands them to the subclass, which works out starts and
 * sizes; Place then writes these to the nodes. X must be arranged before Y, since a grid derives
 * its rows from its own width. Setters place nothing themselves but invalidate the layout.
 */
#include "engine/canvas/layout_group.h"

#include "engine/base/numbers.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

namespace {

constexpr Vec2 TopLeft = Fractions(Align::TopLeft);

float SumOfGaps(float gap, std::ptrdiff_t count) {
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

float SpanOfCells(float cell, float gap, std::ptrdiff_t count) {
    return cell * static_cast<float>(count) + SumOfGaps(gap, count);
}

} // namespace

void LayoutGroup::SetPadding(Margins padding) {
    _padding = padding;
    Invalidate();
}

void LayoutGroup::SetAlign(Align align) {
    _align = align;
    Invalidate();
}

float LayoutGroup::Measure(Axis axis) {
    return MeasureItems(axis, CollectItems()) + GetPaddingSum(axis);
}

void LayoutGroup::Arrange(Axis axis) {
    ArrangeItems(axis, CollectItems());
}

// Negative when the content is larger than the inner space: 300 centred in 200 starts at -50 and
// overhangs both sides evenly. Y is flipped because fractions grow upwards while distances here
// run down.
float LayoutGroup::GetAlignedStart(Axis axis, float size) const {
    const Vec2 place = Fractions(_align);
    return (GetInnerSize(axis) - size) * Along(axis, {place.X, 1 - place.Y});
}

void LayoutGroup::Place(LayoutItem& item, Axis axis, float start, float size) const {
    // Must come first: the sizing is read from the anchors and size delta overwritten below, and a
    // stretching child would afterwards pass for a fixed one.
    item.RememberSizing();
    Node& node = item.GetNode();
    const float anchor = Along(axis, TopLeft);
    node.SetAnchors(With(axis, node.GetAnchorMin(), anchor), With(axis, node.GetAnchorMax(), anchor));
    node.SetSizeDelta(With(axis, node.GetSizeDelta(), size));

    const Vec2 pivot = node.GetPivot();
    const float position =
        axis == Axis::X ? _padding.Left + start + size * pivot.X : -(_padding.Top + start + size * (1 - pivot.Y));
    node.SetAnchoredPosition(With(axis, node.GetAnchoredPosition(), position));
}

float LayoutGroup::GetPaddingSum(Axis axis) const {
    return Along(axis, {_padding.Left + _padding.Right, _padding.Top + _padding.Bottom});
}

// Refills one list per group, so the returned reference holds only until the next call. A child
// without a LayoutItem gets one here.
const LayoutGroup::Items& LayoutGroup::CollectItems() {
    _items.clear();
    for (const auto& child : GetNode().GetChildren()) {
        if (!child->IsActiveSelf())
            continue;
        if (LayoutItem& item = LayoutItem::Of(*child); !item.IsIgnored())
            _items.push_back(&item);
    }
    return _items;
}

void LineLayout::SetGap(float gap) {
    _gap = gap;
    Invalidate();
}

float LineLayout::MeasureItems(Axis axis, const Items& items) {
    float sum = SumOfGaps(_gap, std::ssize(items));
    float largest = 0;
    for (LayoutItem* item : items) {
        const float size = item->Measure(axis);
        sum += size;
        largest = std::max(largest, size);
    }
    return axis == _direction ? sum : largest;
}

void LineLayout::ArrangeItems(Axis axis, const Items& items) {
    if (axis == _direction)
        ArrangeAlong(items);
    else
        ArrangeAcross(axis, items);
}

void LineLayout::ArrangeAlong(const Items& items) {
    const Axis axis = _direction;
    const auto givesWay = [axis](LayoutItem& item) { return axis == Axis::X && item.FitsContent(axis); };

    float rigid = SumOfGaps(_gap, std::ssize(items));
    float yielding = 0;
    float growth = 0;
    for (LayoutItem* item : items) {
        if (const float share = item->GetGrowth(axis); share > 0)
            growth += share;
        else
            (givesWay(*item) ? yielding : rigid) += item->Measure(axis);
    }

    const float room = GetInnerSize(axis) - rigid;
    // Content-sized items in a row shrink by one common factor. With 300 inside, a gap of 10, a
    // fixed 100 and two contents of 150, rigid is 120 and room 180, so squeeze is 0.6 and each
    // gets 90. Negative room shrinks them to 0.
    const float squeeze = yielding > 0 ? Clamp01(room / yielding) : 1;
    const float spare = growth > 0 ? std::max(room - yielding, 0.0f) : 0;
    float start = GetAlignedStart(axis, rigid + yielding * squeeze + spare);
    for (LayoutItem* item : items) {
        const float share = item->GetGrowth(axis);
        const float size = share > 0 ? spare * share / growth : item->Measure(axis) * (givesWay(*item) ? squeeze : 1);
        Place(*item, axis, start, size);
        start += size + _gap;
    }
}

void LineLayout::ArrangeAcross(Axis axis, const Items& items) {
    const float breadth = std::max(GetInnerSize(axis), 0.0f);
    for (LayoutItem* item : items) {
        float size = item->Stretches(axis) || _stretch ? breadth : item->Measure(axis);
        // Content never exceeds the breadth, while a fixed size may overhang.
        if (item->FitsContent(axis))
            size = std::min(size, breadth);
        Place(*item, axis, GetAlignedStart(axis, size), size);
    }
}

void Grid::SetCell(Vec2 size) {
    _cell = size;
    Invalidate();
}

void Grid::SetColumns(int columns) {
    _columns = columns;
    Invalidate();
}

float Grid::MeasureItems(Axis axis, const Items& items) {
    const std::ptrdiff_t count = std::ssize(items);
    // Without set columns the width is still open, so all items count as one line.
    if (axis == Axis::X)
        return SpanOfCells(_cell.X, _gap.X, _columns > 0 ? std::min<std::ptrdiff_t>(_columns, count) : count);
    const int columns = CountColumns();
    // Rounds up: 7 items in 3 columns need 3 rows, none need 0.
    return SpanOfCells(_cell.Y, _gap.Y, (count + columns - 1) / columns);
}

void Grid::ArrangeItems(Axis axis, const Items& items) {
    const std::ptrdiff_t columns = CountColumns();
    // MeasureItems would take all items as one line here when no columns are set, so the wrapped
    // count is used.
    const float span = axis == Axis::X ? SpanOfCells(_cell.X, _gap.X, std::min(columns, std::ssize(items)))
                                       : MeasureItems(axis, items);
    const float start = GetAlignedStart(axis, span);
    std::ptrdiff_t index = 0;
    for (LayoutItem* item : items) {
        const std::ptrdiff_t line = axis == Axis::X ? index % columns : index / columns;
        Place(*item, axis, start + static_cast<float>(line) * Along(axis, _cell + _gap), Along(axis, _cell));
        ++index;
    }
}

int Grid::CountColumns() const {
    // Keeps a width that holds its cells exactly from losing one to rounding.
    constexpr float Tolerance = 0.01f;
    if (_columns > 0)
        return _columns;
    // The last cell has no gap after it, hence the added one: 620 wide with cells of 200 and gaps
    // of 10 gives 630 / 210 = 3. At least 1, as callers divide by it.
    return std::max(ToInt((GetInnerSize(Axis::X) + _gap.X + Tolerance) / (_cell.X + _gap.X)), 1);
}

} // namespace tillside
