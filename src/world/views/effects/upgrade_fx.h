#pragma once

#include "world/views/effects/effects.h"

namespace tillside {

// On a thing that can be upgraded: how large its effect is. X and Z are its footprint.
class UpgradeEffectParams : public BaseView {
public:
    Vec3 GetSize() const { return _extent; }

    FIELDS(BaseView, _extent)

private:
    Vec3 _extent = Vec3::All(1);
};

class RoomUpgradeEffectCustomParams final : public UpgradeEffectParams {};
class ItemUpgradeEffectCustomParams final : public UpgradeEffectParams {};

// A flash with dust, lines and arrows, sized to what was upgraded.
class UpgradeFx : public TimedFx {
public:
    void Init() override;
    void SetParams(Vec3 size);
    void ResetParams() { SetParams(_defaultSize); }

private:
    void OnCreated() override;

    Ref<Particles> _dust{this, "Dust"};
    Ref<Particles> _lines{this, "Lines"};
    Ref<Particles> _plane{this, "Plane"};
    Ref<Particles> _arrows{this, "Arrows"};
    Vec3 _defaultSize;
};

class UpgradeRoomFX final : public UpgradeFx {};
class UpgradeItemFX final : public UpgradeFx {};

template <class Fx, class Params>
class UpgradeFxFactory : public TimedFxFactory<Fx> {
public:
    Fx& Spawn(const Node& target) {
        Fx& fx = this->Prepare();
        if (const Params* params = target.Get<Params>())
            fx.SetParams(params->GetSize());
        fx.Show(target);
        return fx;
    }
};

class UpgradeRoomFxFactory final : public UpgradeFxFactory<UpgradeRoomFX, RoomUpgradeEffectCustomParams> {};
class UpgradeItemFxFactory final : public UpgradeFxFactory<UpgradeItemFX, ItemUpgradeEffectCustomParams> {};

} // namespace tillside
