#include "ui/tabs/window_navigation_button.h"

#include "core/flags/game_flags.h"
#include "core/text/pretty_print.h"

namespace tillside {

REGISTER_COMPONENT(WindowNavigationButton);

WindowNavigationButton::WindowNavigationButton() = default;

void WindowNavigationButton::OnCreated() {
    BaseButton::OnCreated();
    _restingWidth = GetNode().GetSize().X;
}

void WindowNavigationButton::UpdateLocalization() {
    SetText("<alpha=#65>" + PrettyPrint::ToLocalized(_nameToken));
}

void WindowNavigationButton::ChangeButtonSelection(bool selected) {
    constexpr float WidenSeconds = 0.35f;

    if (selected == _selected)
        return;
    _selected = selected;
    _activeContainer->SetActive(selected);
    _inactiveContainer->SetActive(!selected);

    _selectTween.Kill();
    SetWidth(_restingWidth);
    if (selected) {
        _selectTween = Tweens::Float(this, _restingWidth, std::max(_restingWidth, _activeContainerWidth), WidenSeconds,
                                     [this](float width) { SetWidth(width); });
    }
}

void WindowNavigationButton::SetWidth(float width) {
    GetNode().SetSize({width, GetNode().GetSize().Y});
}

void WindowNavigationButton::OnClick() {
    if (_selected || _flags->Has(GameFlag::TutorialRunning))
        return;
    BaseButton::OnClick();
    OnPressed(_type);
}

} // namespace tillside
