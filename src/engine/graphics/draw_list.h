#pragma once

#include "engine/base/color.h"
#include "engine/graphics/sprite.h"

namespace tillside {

// Where and how something is drawn.
struct Paint {
    // From its own coordinates to the screen's pixels.
    Affine ToScreen;
    Color Tint;
    bool Grey = false;
};

// The triangles of one frame, gathered into as few batches as their textures allow.
class DrawList {
public:
    // An empty sprite draws a plain rectangle. `part` is in fractions of the sprite.
    void AddSprite(const Sprite& sprite, const Rect& rect, const Paint& paint, const Rect& part = {{0, 0}, {1, 1}});
    // The borders keep their authored size, times `borderScale`; the middle stretches.
    void AddSliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale = 1);
    // Repeats the sprite at `tileSize` from the rectangle's lower left corner.
    void AddTiled(const Sprite& sprite, const Rect& rect, const Paint& paint, Vec2 tileSize);

    // Clips nest. What lies wholly outside the present one costs nothing.
    void PushClip(const Rect& pixels);
    void PopClip();
    bool IsVisible(const Rect& pixels) const;
};

} // namespace tillside
