#pragma once

#include "engine/scene/fields.h"

namespace tillside {

// On a thing in the world: where one kind of view sits when it is shown over that thing.
class ViewAnchor : public Component {
public:
    // Puts the view at its target, shifted and scaled by the anchor if there is one.
    static void Place(Node& view, const Node& target, const ViewAnchor* anchor);
    // The same from scale 1 and upright, and also turned by the anchor.
    static void PlaceAfresh(Node& view, const Node& target, const ViewAnchor* anchor);

    FIELDS(Component, _anchor, _scale, _rotation)

private:
    Vec3 _anchor;
    Vec3 _scale = Vec3::All(1);
    float _rotation = 0;
};

class CustomEmotionBubbleAnchor final : public ViewAnchor {};
class CustomItemBubbleViewAnchor final : public ViewAnchor {};
class CustomOrderBubbleAnchor final : public ViewAnchor {};
class CustomProgressBarAnchor final : public ViewAnchor {};
class CustomResourceBubbleAnchor final : public ViewAnchor {};
class CustomWorldTextAnchor final : public ViewAnchor {};

} // namespace tillside
