#pragma once

#include "engine/scene/fields.h"

namespace tillside {

class DrawList;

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

    // The backdrop, what stands by its foot Y, particles, and then the world canvases.
    void Draw(DrawList& list) const;

    FIELDS(Component, _viewSize)

private:
    void OnEnable() override;
    void OnDisable() override;

    float _viewSize = 10;
};

} // namespace tillside
