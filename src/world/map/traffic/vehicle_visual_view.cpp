/*
 * Shows one look with a given sprite, or hides it and lets the sprite go.
 */
#include "world/map/traffic/vehicle_visual_view.h"

#include "core/tools/random.h"

namespace tillside {

REGISTER_COMPONENT(VehicleVisualView);

std::string VehicleVisualView::GetSpriteName() const {
    return Random::RandomValue(_spriteNames);
}

void VehicleVisualView::Show(Sprite sprite) {
    SetActive(true);
    _spriteRenderer->SetSprite(std::move(sprite));
    // The mirroring of an earlier use may still be set, so each showing starts unflipped.
    SetFlipRotation(false);
}

void VehicleVisualView::Hide() {
    SetActive(false);
    _spriteRenderer->SetSprite({});
}

} // namespace tillside
