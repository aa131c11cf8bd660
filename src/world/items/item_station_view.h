#pragma once

#include "engine/effects/clip_player.h"
#include "world/map/input/button_collider.h"
#include "world/map/points/point_view.h"

namespace tillside {

// Where a worker makes a room's product. It arrives packed, and a tap unpacks it.
class ItemStationView final : public BaseView {
public:
    // When its worker leaves, and when it is unpacked.
    Event<ItemStationView&> OnStationPointFree;

    void Init() override;

    PointView& GetWorkerPointView() const { return *_workerPointView; }
    // Null for a station that can't be tapped.
    ButtonCollider* GetUnpackCollider() const { return _unpackedCollider; }

    // Activated means unpacked.
    bool IsActivated() const { return _isActivated; }
    bool IsFree() const { return _isActivated && _workerPointView->IsUsable(); }
    void ChangeState(bool isActivated);
    void Redraw();

    // It moves while a worker produces.
    void StartInteractable();
    void FinishInteractable();

private:
    void OnStationClicked();

    Ref<PointView> _workerPointView{this, "WorkerPoint"};
    OptionalRef<ButtonCollider> _unpackedCollider{this, "Unpack"};
    Ref<Node> _activeContainer{this, "Unpacked"};
    Ref<Node> _inactiveContainer{this, "Packed"};
    OptionalRef<ClipPlayer> _animation{this, "Machine"};
    bool _isActivated = false;
};

} // namespace tillside
