/*
 * Opens and closes a customer's point and its service point as a pair, and swaps the visuals to
 * match.
 */
#include "world/map/points/service_point_view.h"

namespace tillside {

REGISTER_COMPONENT(ServicePointView);

void ServicePointView::Init() {
    _customerPointView->OnFree.Add(this, &ServicePointView::OnCustomerPointFree);
}

void ServicePointView::SetActive() {
    SetOpen(true);
}

void ServicePointView::SetInactive() {
    SetOpen(false);
}

void ServicePointView::SetOpen(bool open) {
    // Once Init has run, opening a closed customer point calls OnCustomerPointFree from here,
    // before the service point and visuals have changed.
    _customerPointView->SetAvailable(open);
    _servicePointView->SetAvailable(open);
    ShowVisual(open);
}

void ServicePointView::ShowVisual(bool open) {
    if (_activeContainer)
        _activeContainer->SetActive(open);
    if (_inactiveContainer)
        _inactiveContainer->SetActive(!open);
}

} // namespace tillside
