/*
 * Lets a tap through to OnClick unless the gates, which all colliders share through AppState,
 * refuse it.
 */
#include "world/map/input/button_collider.h"

#include "engine/base/app_state.h"

namespace tillside {
namespace {

struct ColliderGates {
    Handle<const Component> AllowedTutorialView;
    bool BlockAllInput = false;
};

} // namespace

REGISTER_COMPONENT(ButtonCollider);

void ButtonCollider::SetAllowedView(const Component* view) {
    AppState<ColliderGates>().AllowedTutorialView = view;
}

void ButtonCollider::BlockAll() {
    AppState<ColliderGates>().BlockAllInput = true;
}

void ButtonCollider::UnlockAll() {
    AppState<ColliderGates>().BlockAllInput = false;
}

void ButtonCollider::ClickCollider() {
    auto& gates = AppState<ColliderGates>();
    const Component* allowed = gates.AllowedTutorialView;
    // While a view is allowed, BlockAllInput isn't consulted: other parents' colliders are refused
    // even with no block set.
    if (allowed ? allowed != _parentView.Get() : gates.BlockAllInput)
        return;
    // Cleared before OnClick, so that a view allowed by a listener isn't wiped here.
    gates.AllowedTutorialView = nullptr;
    OnClick(*this);
}

} // namespace tillside
