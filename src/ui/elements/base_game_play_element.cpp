/*
 * Wires a HUD widget at Init and records its parent, anchored position and back colour there, so
 * that later greying and RestorePosition can return to them.
 */
#include "ui/elements/base_game_play_element.h"

#include "ui/buttons/blind_effect.h"
#include "ui/windows/windows_system.h"

namespace tillside {

REGISTER_COMPONENT(BaseGamePlayElement);

void BaseGamePlayElement::Init(WindowsSystem& windows) {
    _windows = &windows;
    if (_button)
        _button->SetCallback({this, &BaseGamePlayElement::OnPressedButton});
    _parent = GetNode().GetParent();
    _defaultPos = GetNode().GetAnchoredPosition();
    // The button's colour is used only if there is an icon too; otherwise _back turns white when
    // it is not grey.
    _defaultColor = _icon && _button ? _button->GetInteractableColorBack() : Color::White();
    if (auto* blindEffect = GetNode().FindBelow<BlindEffect>())
        _blindEffect = blindEffect->Init(false);
}

WindowsSystem& BaseGamePlayElement::GetWindows() const {
    // Needs Init to have run, since that sets the pointer.
    return *_windows;
}

void BaseGamePlayElement::SetActive(bool value, ElementLook look) {
    // Without Hide, value has no effect here and only the grey look is applied.
    if (look.Hide)
        SetActive(value);
    if (_icon)
        _icon->SetGrey(look.Grey);
    if (_back)
        _back->SetColor(look.Grey ? _greyColor : _defaultColor);
}

void BaseGamePlayElement::Deactivate() {
    SetActive(false);
}

void BaseGamePlayElement::Blind(bool activate) {
    if (_blindEffect)
        _blindEffect->SetActive(activate);
}

void BaseGamePlayElement::RestorePosition() {
    // The position was recorded under _parent, so the node must be back there before it is
    // applied.
    if (_parent && _parent != GetNode().GetParent())
        GetNode().SetParent(*_parent);
    GetNode().SetAnchoredPosition(_defaultPos);
}

} // namespace tillside
