/*
 * Swaps a button's two faces and drives its preferred layout width as the selection changes.
 * OnCreated records the resting width that deselecting restores. A press only raises OnPressed;
 * the look changes when ChangeButtonSelection is called.
 */
#include "ui/tabs/window_navigation_button.h"

#include "core/state/game_flags.h"
#include "core/text/pretty_print.h"
#include "engine/canvas/layout.h"
#include "ui/views/labels.h"

namespace tillside {

REGISTER_COMPONENT(WindowNavigationButton);

WindowNavigationButton::WindowNavigationButton() = default;

// Each face may have a label of its own, in the colours that read on it.
void WindowNavigationButton::UpdateLocalization() {
    const std::string name = Dimmed(PrettyPrint::ToLocalized(_nameToken));
    // Labels are numbered from 0, and the loop ends at the first number without one.
    for (int element = 0; GetLabel(element); ++element)
        SetText(element, name);
}

void WindowNavigationButton::ChangeButtonSelection(bool selected) {
    constexpr float WidenSeconds = 0.35f;

    if (selected == _selected)
        return;
    _selected = selected;
    _activeContainer->SetActive(selected);
    _inactiveContainer->SetActive(!selected);

    _selectTween.Kill();
    LayoutItem& layout = LayoutItem::Of(GetNode());
    const float width = GetNode().GetSize().X;
    // Selecting pins the present width first, so that the tween starts from it without a jump;
    // deselecting returns to the resting width at once.
    layout.SetPreferredWidth(selected ? width : _restingWidth);
    if (selected && _activeContainerWidth > 0) {
        _selectTween = Tweens::Float(&layout, width, _activeContainerWidth, WidenSeconds,
                                     [&layout](float value) { layout.SetPreferredWidth(value); });
    }
}

void WindowNavigationButton::OnCreated() {
    BaseButton::OnCreated();
    const float authoredWidth = GetNode().GetSizeDelta().X;
    // A size delta of zero or less is no usable width, so the layout is left to choose.
    _restingWidth = authoredWidth > 0 ? authoredWidth : LayoutItem::Automatic;
}

void WindowNavigationButton::OnClick() {
    if (_selected || _flags->Has(GameFlag::TutorialRunning))
        return;
    BaseButton::OnClick();
    OnPressed(_type);
}

} // namespace tillside
