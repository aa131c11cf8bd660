/*
 * Sizes the emitters of an upgrade effect to what was upgraded, after Init has undone the size
 * left by the last use.
 */
#include "world/views/effects/upgrade_fx.h"

#include "engine/stage/world_sprite.h"

namespace tillside {

namespace {

// Of the effect's size.
constexpr float FlashShare = 0.5f;
constexpr float PlaneShare = 0.1f;

} // namespace

REGISTER_COMPONENT(ItemUpgradeEffectCustomParams);
REGISTER_COMPONENT(RoomUpgradeEffectCustomParams);
REGISTER_COMPONENT(UpgradeItemFX);
REGISTER_COMPONENT(UpgradeRoomFX);

void UpgradeFx::OnCreated() {
    // SetParams in reverse, from the width alone: a flash 1 world unit wide gives a default size
    // of 2 in each direction.
    _defaultSize = Vec3::All(GetParticle().GetStartSize().X / FlashShare / AuthoredUnitsPerWorldUnit);
}

void UpgradeFx::Init() {
    ResetParams();
    TimedFx::Init();
}

void UpgradeFx::SetParams(Vec3 size) {
    const Vec3 drawn = size * AuthoredUnitsPerWorldUnit;
    const Vec2 footprint{drawn.X, drawn.Z};
    // A size of (4, 2, 6) gives a flash of 2 by 1 and a plane of 0.4 by 0.6, in world units.
    GetParticle().SetStartSize(drawn.XY() * FlashShare);
    _plane->SetStartSize(footprint * PlaneShare);
    for (Particles* emitter : {_dust.Get(), _lines.Get(), _arrows.Get()})
        emitter->SetArea(footprint);
}

} // namespace tillside
