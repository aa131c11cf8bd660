#pragma once

#include "engine/tween/tween.h"
#include "ui/buttons/base_button.h"
#include "ui/tabs/window_tab_type.h"

namespace tillside {

class BaseWindow;

// Marks the content that a tab shows.
class TabContainerView final : public BaseUIView {};

// A tab of a window. Selected, it shows its `container` and raises its image "TabImage". Its title is its label.
class WindowTabView : public BaseButton {
public:
    Event<WindowTabType> OnPressedTab;

    WindowTabType GetType() const { return _type; }
    Node* GetContainer() const { return _container; }
    bool IsSelected() const { return _selected; }

    // Called by its window.
    void Init(BaseWindow& window);
    void Select(bool selected);
    virtual void UpdateLocalization();

    FIELDS(BaseButton, _type, _container, _titleToken, _activeTabHeight, _inactiveTabHeight, _activeTabPosition,
           _inactiveTabPosition, _switchTime, _selectedColor, _unSelectedColor)

private:
    void OnPressed();

    Ref<Image> _tabImage{this, "TabImage"};
    WindowTabType _type = WindowTabType::None;
    Handle<Node> _container;
    std::string _titleToken;
    float _activeTabHeight = 145;
    float _inactiveTabHeight = 100;
    float _activeTabPosition = -55;
    float _inactiveTabPosition = -35;
    float _switchTime = 0.1f;
    Color _selectedColor;
    Color _unSelectedColor;

    Handle<BaseWindow> _window;
    Tween _tween;
    bool _selected = false;
};

} // namespace tillside
