#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/fields.h"

#include <array>
#include <span>

namespace tillside {

// The rectangles, in pixels, that an opaque graphic hides entirely: at most two, such as the bars of the cross that a
// face with round corners fills.
class Covers {
public:
    static constexpr size_t Most = 2;

    void Add(const Rect& rect) { _rects[_count++] = rect; }
    std::span<const Rect> Get() const { return std::span(_rects).first(_count); }

private:
    std::array<Rect, Most> _rects{};
    size_t _count = 0;
};

// Something that is drawn. Below a Canvas it is drawn in tree order; anywhere else, by the camera.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float GetAlpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    // Whether its rectangle stops the pointer.
    bool TakesHits() const { return _hit; }
    void SetTakesHits(bool hit) { _hit = hit; }

    Graphic* AsGraphic() final { return this; }

    // `paint` holds the node's place and the opacity of the groups above it, but not yet the graphic's own colour.
    virtual void Draw(DrawList& list, const Paint& paint) = 0;

    // Whether it may hide what lies behind it, which GetCovers then tells.
    virtual bool MayCover() const { return false; }
    // What it hides entirely when drawn with `paint`, if it is opaque.
    virtual Covers GetCovers(const Paint& /*paint*/) const { return {}; }

    // The size that shows all of it, given the width if that is already settled.
    virtual float GetPreferredWidth() { return 0; }
    virtual float GetPreferredHeight() { return 0; }

    FIELDS(Component, _color, _hit)

private:
    Color _color;
    bool _hit = false;
};

} // namespace tillside
