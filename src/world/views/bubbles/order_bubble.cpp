/*
 * Fills an order bubble and places it once, at spawn; nothing here moves it afterwards.
 */
#include "world/views/bubbles/order_bubble.h"

#include "core/text/pretty_print.h"
#include "world/views/anchors.h"

namespace tillside {

REGISTER_COMPONENT(OrderBubbleView);

void OrderBubbleView::SetData(const Sprite& sprite, int amount) {
    _icon->SetSprite(sprite);
    // Goes through the same method as later changes, so the count is formatted alike both times.
    UpdateCount(amount);
}

void OrderBubbleView::UpdateCount(int count) {
    _amount->SetText(PrettyPrint::ToCountString(count));
}

OrderBubbleView& OrderBubblesFactory::Spawn(const Node& target) {
    OrderBubbleView& bubble = Take();
    ViewAnchor::Place(bubble.GetNode(), target, target.Get<CustomOrderBubbleAnchor>());
    return bubble;
}

} // namespace tillside
