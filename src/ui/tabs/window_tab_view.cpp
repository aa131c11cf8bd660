/*
 * Links a tab to its window and shows whether it is selected. A press asks the window to select
 * this tab, and the window in turn calls Select on its tabs. Init must come before a press,
 * because it stores the window that the press uses.
 */
#include "ui/tabs/window_tab_view.h"

#include "core/text/pretty_print.h"
#include "ui/windows/base_window.h"

namespace tillside {

REGISTER_COMPONENT(TabContainerView);
REGISTER_COMPONENT(WindowTabView);

void WindowTabView::Init(BaseWindow& window) {
    _window = &window;
    AddCallback({this, &WindowTabView::OnPressed});
    if (_container)
        _container->SetActive(false);
}

void WindowTabView::UpdateLocalization() {
    if (!_titleToken.empty())
        SetText(PrettyPrint::ToLocalized(_titleToken));
}

void WindowTabView::OnPressed() {
    // Listeners run before the selection changes, so IsSelected still gives the old state to them.
    OnPressedTab(_type);
    _window->SelectTab(*this);
}

void WindowTabView::Select(bool selected) {
    _selected = selected;
    if (_container)
        _container->SetActive(selected);
    _tabImage->SetColor(selected ? _selectedColor : _unSelectedColor);

    Node& image = _tabImage->GetNode();
    const Vec2 size{image.GetSizeDelta().X, selected ? _activeTabHeight : _inactiveTabHeight};
    const Vec2 position{image.GetAnchoredPosition().X, selected ? _activeTabPosition : _inactiveTabPosition};
    // A quick second switch would otherwise leave two tweens writing the same size and position.
    _tween.Kill();
    _tween = Sequence(this)
                 .Append(Tweens::Resize(image, size, _switchTime))
                 .Join(Tweens::MoveAnchored(image, position, _switchTime));
}

} // namespace tillside
