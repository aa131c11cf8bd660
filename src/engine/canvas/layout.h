#pragma once

#include "engine/canvas/axis.h"
#include "engine/scene/fields.h"

namespace tillside {

// Rows, columns, grids and fitters are laid out at the end of a frame in which something in them changed.
class Layout {
public:
    // What the node would like as its size has changed, such as its text.
    static void Invalidate(Node& node);
    // For code that must read the sizes at once.
    static void RebuildNow(Node& node);

    // For the frame loop.
    static void RebuildInvalid();
};

// What layouts know about one node. Every child of a layout gets one; a template adds it to change the defaults, or
// to make a node outside any layout fit its content.
//
// On an axis where the node was authored without a size, it takes the size that its text, picture or own layout
// prefers. Where it was authored with stretching anchors, it takes what its parent's layout has to spare.
class LayoutItem final : public Component {
public:
    static constexpr float Automatic = -1;

    static LayoutItem& Of(Node& node);

    // An ignored node is left where its anchors put it.
    bool IsIgnored() const { return _ignore; }
    void SetIgnored(bool ignored);

    // These overrule the node's size and its content's, unless they are Automatic.
    float GetPreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float width);
    float GetPreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float height);

    // For layouts. A height can be measured only once the width is settled.
    float Measure(Axis axis);
    bool FitsContent(Axis axis);
    bool Stretches(Axis axis);
    // Its share of the space that the others leave along a row or column.
    float GetGrowth(Axis axis);
    // Notes how the rectangle was authored; a layout calls it before it changes the rectangle.
    void RememberSizing();

    FIELDS(Component, _ignore, _grow, _preferredWidth, _preferredHeight, _maxWidth, _maxHeight)

private:
    enum class Sizing { Fixed, Content, Stretch };

    void OnEnable() override;
    void OnResized() override;
    void InvalidateWithParent();
    Sizing GetSizing(Axis axis);
    float GetOverride(Axis axis) const { return Along(axis, {_preferredWidth, _preferredHeight}); }

    bool _ignore = false;
    float _grow = 0;
    float _preferredWidth = Automatic;
    float _preferredHeight = Automatic;
    float _maxWidth = Automatic;
    float _maxHeight = Automatic;
    std::optional<std::array<Sizing, 2>> _sizing;
};

ENUM(AspectMode, HeightFromWidth, WidthFromHeight, FitParent, CoverParent);

// Keeps its node's width at `ratio` times its height.
class AspectFitter final : public Component {
public:
    float GetRatio() const { return _ratio; }
    void SetRatio(float ratio);

    FIELDS(Component, _mode, _ratio)

private:
    void OnEnable() override { Fit(); }
    void OnResized() override { Fit(); }
    void Fit();
    Vec2 GetFittedSize() const;

    AspectMode _mode = AspectMode::FitParent;
    float _ratio = 1;
};

} // namespace tillside
