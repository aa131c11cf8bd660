/*
 * Puts an effect in place and starts its particles. A target can shift and scale it through an
 * anchor of the same type. A timed effect also starts a countdown in Init, which ends in its
 * callback unless Clear cancels it first.
 */
#include "world/views/effects/base_fx.h"

#include "core/state/invoke_system.h"
#include "core/tools/find.h"

namespace tillside {

namespace {

constexpr Seconds TimedFxLife(2);

} // namespace

REGISTER_COMPONENT(CustomFXAnchor);
REGISTER_COMPONENT(CustomFXScale);

const FXAnchor* CustomFXAnchor::Find(FxType type) const {
    return FindBy(_anchors, &FXAnchor::FxType, type);
}

void BaseFx::Show(Vec3 position) {
    if (_startScale != Vec3())
        GetNode().SetScale(_startScale);
    GetNode().SetPosition(position);
    Play();
}

void BaseFx::Show(const Node& target) {
    const auto* anchors = target.Get<CustomFXAnchor>();
    const FXAnchor* anchor = anchors ? anchors->Find(_fxType) : nullptr;
    Show(target.GetPosition() + (anchor ? anchor->Position : Vec3()));
    // This has to follow Show, which puts the start scale back and would overwrite the anchor's.
    if (anchor)
        GetNode().SetScale(anchor->Scale);
}

void BaseFx::Play() {
    for (Particles* emitter : _emitters)
        emitter->Play();
}

void TimedFx::Init() {
    InvokeSystem::StartInvoke({this, &TimedFx::Remove}, TimedFxLife);
}

void TimedFx::Clear() {
    // Or one that is returned early would cut its next showing short.
    InvokeSystem::CancelInvoke({this, &TimedFx::Remove});
}

} // namespace tillside
