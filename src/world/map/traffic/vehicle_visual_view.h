#pragma once

#include "core/resources/visual_configs.h"
#include "core/scene/base_view.h"
#include "engine/scene/ref.h"
#include "engine/stage/world_sprite.h"

namespace tillside {

// The look of one kind of vehicle, which faces right unless it is flipped.
class VehicleVisualView final : public BaseView {
public:
    VehicleType GetVehicleType() const { return _vehicleType; }
    // A random one of its paint jobs.
    std::string GetSpriteName() const;

    void Show(Sprite sprite);
    void Hide();
    void SetFlipRotation(bool isFlip) { _spriteRenderer->SetMirrored(isFlip); }

    FIELDS(BaseView, _vehicleType, _spriteNames)

private:
    Ref<WorldSprite> _spriteRenderer{this, "."};
    VehicleType _vehicleType = VehicleType::None;
    std::vector<std::string> _spriteNames;
};

} // namespace tillside
