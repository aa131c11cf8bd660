#pragma once

#include "engine/scene/fields.h"

#include <span>

namespace tillside {

class DrawList;
class Node;

// Looks straight at the flat world from its node's X and Y. Switched off, no world is drawn.
class Camera final : public Component {
public:
    // The one that is running, if any.
    static Camera* Current();

    // Half the height of the view, in world units.
    float GetSize() const { return _viewSize; }
    void SetSize(float size) { _viewSize = size; }
    Rect GetView() const;

    // Between the world and Screen pixels. The second is also where a pointer meets the ground.
    Affine WorldToScreen() const;
    Vec2 ToScreen(Vec3 world) const { return WorldToScreen().Apply(world.XY()); }
    Vec3 ToWorld(Vec2 pixel) const { return WorldToScreen().Inverse().Apply(pixel); }

    // The backdrop, what stands by its foot Y, and particles. `screenCovers` is what is drawn later over all of it,
    // in pixels; a node that `drawnApart` picks is left out with all below it, for whoever draws it.
    void Draw(DrawList& list, std::span<const Rect> screenCovers, bool (*drawnApart)(const Node&)) const;

    FIELDS(Component, _viewSize)

private:
    void OnEnable() override;
    void OnDisable() override;

    float _viewSize = 10;
};

} // namespace tillside
