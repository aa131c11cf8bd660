/*
 * Turns pointer events into clicks and a sinking face; release, exit, disabling and loss of
 * interactability all raise the face through SetSunk.
 */
#include "engine/canvas/clickable.h"

namespace tillside {

REGISTER_COMPONENT(Clickable);

void Clickable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable)
        SetSunk(false);
}

void Clickable::OnPointerDown(const PointerEvent&) {
    SetSunk(_interactable);
}

void Clickable::OnPointerUp(const PointerEvent&) {
    SetSunk(false);
}

void Clickable::OnPointerExit(const PointerEvent&) {
    SetSunk(false);
}

void Clickable::OnPointerClick(const PointerEvent&) {
    if (_interactable)
        OnClick();
}

void Clickable::OnDisable() {
    SetSunk(false);
}

void Clickable::SetSunk(bool sunk) {
    // The shift is relative, so a release followed by an exit would otherwise raise the face
    // twice.
    if (sunk == _sunk)
        return;
    _sunk = sunk;
    if (_face)
        _face->SetAnchoredPosition(_face->GetAnchoredPosition() + Vec2{0, sunk ? -_sink : _sink});
}

} // namespace tillside
