#pragma once

#include "engine/scene/fields.h"

namespace tillside {

// From back to front. The backdrop and the particles are drawn in tree order, what stands by its foot Y.
ENUM(SortLayer, Backdrop, Standing, Particles);

// Has the camera draw its subtree as one unit, in tree order. A group inside another is a unit of its own.
//
// A graphic outside every group stands by itself at its node's Y; Particles go to their layer unless their own node has
// a group.
class SortGroup final : public Component {
public:
    static constexpr ComponentKind Kind = ComponentKind::SortGroup;
    ComponentKind GetKind() const override { return Kind; }

    SortLayer GetLayer() const { return _layer; }
    void SetLayer(SortLayer layer) { _layer = layer; }

    // Where the unit touches the ground; lower is in front. A thing on a counter has a negative offset.
    float GetFootY() const { return GetNode().LocalToWorld().Origin.Y + _offset; }
    void SetOffset(float offset) { _offset = offset; }

    FIELDS(Component, _layer, _offset)

private:
    SortLayer _layer = SortLayer::Standing;
    float _offset = 0;
};

} // namespace tillside
