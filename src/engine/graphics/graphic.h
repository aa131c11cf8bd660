#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/fields.h"

#include <array>
#include <span>

namespace tillside {

// What a graphic hides entirely, in pixels: a rectangle, or the two bars of a face with round corners, the larger
// first.
class Cover {
public:
    Cover() = default;
    Cover(const Rect& rect) : _rects{rect}, _count(1) {}
    Cover(const Rect& larger, const Rect& other) : _rects{larger, other}, _count(2) {}

    explicit operator bool() const { return _count > 0; }
    std::span<const Rect> GetRects() const { return std::span(_rects).first(_count); }
    bool operator==(const Cover&) const = default;

private:
    std::array<Rect, 2> _rects{};
    size_t _count = 0;
};

// Something that is drawn. Below a Canvas it is drawn in tree order; anywhere else, by the camera.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) {
        if (color != _color)
            NoteChange();
        _color = color;
    }
    float GetAlpha() const { return _color.A; }
    void SetAlpha(float alpha) {
        if (alpha != _color.A)
            NoteChange();
        _color.A = alpha;
    }

    // Whether its rectangle stops the pointer.
    bool TakesHits() const { return _hit; }
    void SetTakesHits(bool hit) {
        if (hit != _hit)
            NoteChange();
        _hit = hit;
    }

    Graphic* AsGraphic() final { return this; }
    static constexpr ComponentKind Kind = ComponentKind::Graphic;
    ComponentKind GetKind() const final { return Kind; }

    // `paint` holds the node's place and the opacity of the groups above it, but not yet the graphic's own colour.
    virtual void Draw(DrawList& list, const Paint& paint) = 0;
    // Whether what it draws depends only on its paint, its node and its own state, each change of which it tells its
    // node (Component::NoteChange), so that a drawing of the subtree may be sent again while nothing changed.
    virtual bool KeepsItsLook() const { return false; }

    // Whether it may hide what lies behind it, which GetCover then tells.
    virtual bool MayCover() const { return false; }
    // What it hides entirely when drawn with `paint`, if it is opaque.
    virtual Cover GetCover(const Paint& /*paint*/) const { return {}; }

    // The size that shows all of it, given the width if that is already settled.
    virtual float GetPreferredWidth() { return 0; }
    virtual float GetPreferredHeight() { return 0; }

    FIELDS(Component, _color, _hit)

private:
    Color _color;
    bool _hit = false;
};

} // namespace tillside
