#pragma once

#include "engine/base/align.h"
#include "engine/canvas/layout.h"

namespace tillside {

// Places the children of its node that are switched on. On an axis without a size it fits itself around them.
class LayoutGroup : public Component {
public:
    const Margins& GetPadding() const { return _padding; }
    void SetPadding(Margins padding);
    void SetAlign(Align align);

    // For Layout, which settles all widths before any height.
    float Measure(Axis axis);
    void Arrange(Axis axis);

    FIELDS(Component, _padding, _align)

protected:
    using Items = std::vector<LayoutItem*>;

    virtual float MeasureItems(Axis axis, const Items& items) = 0;
    virtual void ArrangeItems(Axis axis, const Items& items) = 0;

    // Distances run from the left or the top of the space inside the padding.
    float GetInnerSize(Axis axis) const { return Along(axis, GetNode().GetSize()) - GetPaddingSum(axis); }
    float GetAlignedStart(Axis axis, float size) const;
    void Place(LayoutItem& item, Axis axis, float start, float size) const;
    void Invalidate() { Layout::Invalidate(GetNode()); }

private:
    void OnEnable() override { Invalidate(); }
    void OnResized() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }

    float GetPaddingSum(Axis axis) const;
    const Items& CollectItems();

    Margins _padding;
    Align _align = Align::Center;
    Items _items;
};

// Children one after another. Where a row is too narrow, those that fit their content give way.
class LineLayout : public LayoutGroup {
public:
    float GetGap() const { return _gap; }
    void SetGap(float gap);

    FIELDS(LayoutGroup, _gap, _stretch)

protected:
    explicit LineLayout(Axis direction) : _direction(direction) {}

private:
    float MeasureItems(Axis axis, const Items& items) override;
    void ArrangeItems(Axis axis, const Items& items) override;
    void ArrangeAlong(const Items& items);
    void ArrangeAcross(Axis axis, const Items& items);

    Axis _direction;
    float _gap = 0;
    // Every child takes the whole breadth.
    bool _stretch = false;
};

// From left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(Axis::X) {}
};

// From top to bottom.
class Column final : public LineLayout {
public:
    Column() : LineLayout(Axis::Y) {}
};

// Equal cells in reading order. Without `columns`, as many as its width holds.
class Grid final : public LayoutGroup {
public:
    Vec2 GetCell() const { return _cell; }
    void SetCell(Vec2 size);
    void SetColumns(int columns);
    // 0 when it takes as many as its width holds.
    int GetColumns() const { return _columns; }

    FIELDS(LayoutGroup, _cell, _gap, _columns)

private:
    float MeasureItems(Axis axis, const Items& items) override;
    void ArrangeItems(Axis axis, const Items& items) override;
    int CountColumns() const;

    Vec2 _cell{200, 200};
    Vec2 _gap;
    int _columns = 0;
};

} // namespace tillside
