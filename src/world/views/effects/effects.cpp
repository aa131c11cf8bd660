/*
 * Gives some effects behaviour beyond a plain burst. The two followers copy their target's
 * position at each tick but not its rotation; one is ticked by its factory, the other by its
 * owner. The money effect can wear another sprite for one showing.
 */
#include "world/views/effects/effects.h"

namespace tillside {

REGISTER_COMPONENT(BoxViewFx);
REGISTER_COMPONENT(BuyFX);
REGISTER_COMPONENT(BuyItemFX);
REGISTER_COMPONENT(CashFx);
REGISTER_COMPONENT(CharacterLevelUpFx);
REGISTER_COMPONENT(ClothVFX);
REGISTER_COMPONENT(HappyFx);
REGISTER_COMPONENT(ImprovementsFx);
REGISTER_COMPONENT(LevelUpFx);
REGISTER_COMPONENT(MoneyFx);
REGISTER_COMPONENT(SignaturesFx);
REGISTER_COMPONENT(StreetManFx);
REGISTER_COMPONENT(TaskCompleteFx);

void MoneyFx::Clear() {
    // The view goes back to a pool, so a borrowed sprite would otherwise turn up in its next use.
    ChangeFxMaterial(_defaultSprite);
    TimedFx::Clear();
}

TaskCompleteFx& TaskCompleteFxFactory::Spawn(Node& parent) {
    TaskCompleteFx& fx = Take(&parent);
    fx.GetNode().SetAnchoredPosition({});
    return fx;
}

void StreetManFx::Tick() {
    if (_parent)
        GetNode().SetPosition(_parent->GetPosition());
}

StreetManFx& StreetManFxFactory::Spawn(Node& target) {
    StreetManFx& fx = Take();
    fx.SetParent(target);
    fx.Show(target);
    return fx;
}

void StreetManFxFactory::Tick(float /*deltaTime*/) {
    for (StreetManFx* fx : GetLiveViews())
        fx->Tick();
}

void CharacterLevelUpFx::ShowWithFollow(Node& parent) {
    _parent = &parent;
    Show(parent.GetPosition());
}

void CharacterLevelUpFx::Tick() {
    if (!_parent)
        return;
    // Repeated at each tick, so it wins over the scale that Show set.
    if (_baseScale != Vec3())
        GetNode().SetScale(_baseScale);
    GetNode().SetPosition(_parent->GetPosition());
}

} // namespace tillside
