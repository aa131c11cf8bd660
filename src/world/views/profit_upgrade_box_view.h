#pragma once

#include "core/scene/base_view.h"
#include "engine/base/event.h"
#include "engine/stage/world_sprite.h"
#include "world/map/input/button_collider.h"
#include "world/views/view_factory.h"

namespace tillside {

class PointView;
struct ProfitUpgradesConfig;

// A profit upgrade that stands on a point of the map, where it can be tapped.
class ProfitUpgradeBoxView final : public BaseView {
public:
    Event<ProfitUpgradeBoxView&> OnProfitBoxClick;

    using BaseView::Init;
    void Init(const ProfitUpgradesConfig& config, Sprite sprite);
    void SetPoint(PointView& point);
    void Clear();

    ButtonCollider& GetButton() const { return *_button; }
    // Null while it is in the pool.
    PointView* GetPointView() const;
    const ProfitUpgradesConfig* GetConfig() const { return _config; }

private:
    void OnCreated() override;

    Ref<WorldSprite> _picture{this, "Picture"};
    Ref<ButtonCollider> _button{this, "Button"};
    Handle<PointView> _point;
    const ProfitUpgradesConfig* _config = nullptr;
};

class ProfitUpgradeBoxFactory final : public ViewFactory<ProfitUpgradeBoxView> {
public:
    ProfitUpgradeBoxView& Spawn(PointView& point);
};

} // namespace tillside
