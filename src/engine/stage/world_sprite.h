#pragma once

#include "engine/graphics/graphic.h"

namespace tillside {

// In the world, nodes are placed in world units and what they draw is measured in hundredths of one: sprites, the
// `size` of an Image or a Text, font sizes, skeletons and particles. So a node with a size should have no children.
constexpr float AuthoredUnitsPerWorldUnit = 100;

// A sprite at its authored size, with its pivot on the node.
class WorldSprite final : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    void SetGrey(bool grey) { _grey = grey; }
    // Mirrors the picture but not the node's children.
    bool IsMirrored() const { return _mirrored; }
    void SetMirrored(bool mirrored) { _mirrored = mirrored; }

    void Draw(DrawList& list, const Paint& paint) override;

    FIELDS(Graphic, _sprite, _grey, _mirrored)

private:
    Sprite _sprite;
    bool _grey = false;
    bool _mirrored = false;
};

// Draws a sprite at its authored size around its pivot, unless it is empty or out of sight.
void DrawAtPivot(DrawList& list, const Sprite& sprite, const Paint& paint);

} // namespace tillside
