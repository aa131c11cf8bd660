/*
 * Switches a place between locked and built by setting its points and its two look nodes together,
 * while Show and Hide alone leave the points and the unlocked flag untouched.
 */
#include "world/items/base_item_view.h"

#include "world/map/points/point_view.h"

namespace tillside {

REGISTER_COMPONENT(BaseItemView);

void BaseItemView::Init() {
    // The points have to be collected before Lock, which goes through this list to switch them
    // off.
    _points = GetNode().FindAllBelow<PointView>();
    Lock();
}

void BaseItemView::Unlock() {
    _isUnlocked = true;
    for (PointView* point : _points)
        point->SetAvailable(true);
    Show();
}

void BaseItemView::Lock() {
    _isUnlocked = false;
    for (PointView* point : _points)
        point->SetAvailable(false);
    Hide();
}

void BaseItemView::ShowBuilt(bool built) {
    if (_active)
        _active->SetActive(built);
    if (_inactive)
        _inactive->SetActive(!built);
}

} // namespace tillside
