/*
 * Puts a view over a target in the world, with or without an anchor to adjust it. Without one,
 * Place leaves the view's scale alone.
 */
#include "world/views/anchors.h"

#include "world/views/view_factory.h"

namespace tillside {

REGISTER_COMPONENT(CustomEmotionBubbleAnchor);
REGISTER_COMPONENT(CustomItemBubbleViewAnchor);
REGISTER_COMPONENT(CustomOrderBubbleAnchor);
REGISTER_COMPONENT(CustomProgressBarAnchor);
REGISTER_COMPONENT(CustomResourceBubbleAnchor);
REGISTER_COMPONENT(CustomWorldTextAnchor);
REGISTER_COMPONENT(WorldSpaceCanvas);

void ViewAnchor::Place(Node& view, const Node& target, const ViewAnchor* anchor) {
    view.SetPosition(target.GetPosition() + (anchor ? anchor->_anchor : Vec3()));
    if (anchor)
        view.SetScale(anchor->_scale);
}

void ViewAnchor::PlaceAfresh(Node& view, const Node& target, const ViewAnchor* anchor) {
    // Reset before Place, which writes the scale only for an anchor; the other way round, the
    // anchor's scale would be lost.
    view.SetScale(1);
    view.SetRotation(anchor ? anchor->_rotation : 0);
    Place(view, target, anchor);
}

} // namespace tillside
