/*
 * Keeps a resource label over a moving target. Follow looks the anchor up once, and later ticks
 * reuse it.
 */
#include "world/views/bubbles/item_resource_view.h"

namespace tillside {

REGISTER_COMPONENT(ItemResourceView);

void ItemResourceView::Follow(Node& target) {
    _target = &target;
    _anchor = target.Get<CustomResourceBubbleAnchor>();
    // Done without comparing positions, since the recorded one may stem from an earlier target.
    UpdatePosition();
}

void ItemResourceView::Tick() {
    // The position is compared first, so a target that stands still costs no new placement.
    if (_target && _target->GetPosition() != _lastRecordedPos && IsRunning())
        UpdatePosition();
}

void ItemResourceView::SetData(const Sprite& sprite, std::string_view value) {
    _icon->SetSprite(sprite);
    _resourceText->SetText(value);
}

void ItemResourceView::UpdatePosition() {
    _lastRecordedPos = _target->GetPosition();
    ViewAnchor::Place(GetNode(), *_target, _anchor);
}

ItemResourceView& ItemResourceViewFactory::Spawn(Node& target) {
    ItemResourceView& view = Take();
    view.Follow(target);
    return view;
}

void ItemResourceViewFactory::Tick(float /*deltaTime*/) {
    for (ItemResourceView* view : GetLiveViews())
        view->Tick();
}

} // namespace tillside
