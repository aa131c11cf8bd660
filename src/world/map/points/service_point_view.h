#pragma once

#include "engine/scene/ref.h"
#include "world/map/points/point_view.h"

namespace tillside {

// A service desk: a visitor on one side of the counter and a worker on the other.
class ServicePointView final : public BaseView {
public:
    // From Init on, whenever the customer's point is freed.
    Event<ServicePointView&> OnCustomerFree;

    void Init() override;

    PointView& GetCustomerPointView() const { return *_customerPointView; }
    // Where the worker stands.
    PointView& GetServicePoint() const { return *_servicePointView; }
    Node& GetCashTipAnchor() const { return *_cashTipAnchor; }

    // Whether a worker has been sent to the visitor who waits here.
    bool IsInService() const { return _isInService; }
    void ChangeServiceStatus(bool isInService) { _isInService = isInService; }

    // Opens and closes the desk: its points and its look.
    void SetActive();
    void SetInactive();
    using BaseView::SetActive;
    void ShowActiveVisual() { ShowVisual(true); }
    void ShowInactiveVisual() { ShowVisual(false); }

private:
    void SetOpen(bool open);
    void ShowVisual(bool open);
    void OnCustomerPointFree() { OnCustomerFree(*this); }

    OptionalRef<Node> _activeContainer{this, "Active"};
    OptionalRef<Node> _inactiveContainer{this, "Inactive"};
    Ref<PointView> _customerPointView{this, "CustomerPoint"};
    Ref<PointView> _servicePointView{this, "WorkerPoint"};
    Ref<Node> _cashTipAnchor{this, "CashTipAnchor"};
    bool _isInService = false;
};

} // namespace tillside
