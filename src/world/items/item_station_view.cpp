/*
 * Switches a station between packed and unpacked, and passes its worker point's OnFree on as its
 * own event. ChangeState redraws only when the state really changes, so Init calls Redraw itself
 * to show the starting state.
 */
#include "world/items/item_station_view.h"

#include "core/bus/app_event_provider.h"

namespace tillside {

REGISTER_COMPONENT(ItemStationView);

void ItemStationView::Init() {
    _workerPointView->OnFree.Add(this, [this] { OnStationPointFree(*this); });
    if (_unpackedCollider) {
        _unpackedCollider->Init(*this);
        _unpackedCollider->OnClick.Add(this, &ItemStationView::OnStationClicked);
    }
    Redraw();
}

void ItemStationView::ChangeState(bool isActivated) {
    // The exchange stores the new state and returns the old one for the comparison.
    if (std::exchange(_isActivated, isActivated) != isActivated)
        Redraw();
}

void ItemStationView::Redraw() {
    _workerPointView->SetAvailable(_isActivated);
    _activeContainer->SetActive(_isActivated);
    _inactiveContainer->SetActive(!_isActivated);
}

void ItemStationView::StartInteractable() {
    if (_animation)
        _animation->Play();
}

void ItemStationView::FinishInteractable() {
    if (!_animation)
        return;
    _animation->Stop();
    // Stopping can leave the machine in the middle of a movement, so its scale and rotation are
    // set back by hand.
    _animation->GetNode().SetScale(1);
    _animation->GetNode().SetRotation(0);
}

void ItemStationView::OnStationClicked() {
    // A station already unpacked ignores the tap, so the tutorial event marks a real unpacking.
    if (_isActivated)
        return;
    ChangeState(true);
    AppEventProvider::TriggerEvent(AppEventType::Tutorial, GameEvents::ItemStationUnpacked);
}

} // namespace tillside
