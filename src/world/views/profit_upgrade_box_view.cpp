/*
 * Puts a tappable box on a map point and reports taps through its own event. Spawn sets the point
 * alone, so the config and picture still have to come from Init. Clear drops all three before the
 * box is used again.
 */
#include "world/views/profit_upgrade_box_view.h"

#include "world/map/points/point_view.h"

namespace tillside {

REGISTER_COMPONENT(ProfitUpgradeBoxView);

void ProfitUpgradeBoxView::OnCreated() {
    _button->Init(*this);
    _button->OnClick.Add(this, [this](ButtonCollider&) { OnProfitBoxClick(*this); });
}

void ProfitUpgradeBoxView::Init(const ProfitUpgradesConfig& config, Sprite sprite) {
    // Kept by address, so the config has to outlive the box's use of it.
    _config = &config;
    _picture->SetSprite(std::move(sprite));
}

void ProfitUpgradeBoxView::SetPoint(PointView& point) {
    _point = &point;
    GetNode().SetPosition(point.GetNode().GetPosition());
}

void ProfitUpgradeBoxView::Clear() {
    _point = {};
    _config = nullptr;
    _picture->SetSprite({});
}

PointView* ProfitUpgradeBoxView::GetPointView() const {
    return _point;
}

ProfitUpgradeBoxView& ProfitUpgradeBoxFactory::Spawn(PointView& point) {
    ProfitUpgradeBoxView& view = Take();
    view.SetPoint(point);
    return view;
}

} // namespace tillside
