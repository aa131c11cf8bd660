#pragma once

#include "core/vocabulary/game_play_element.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class BlindEffect;
class WindowsSystem;

// How a HUD element shows that it is not available.
struct ElementLook {
    bool Grey = false;
    // Whether it is shown only while active; otherwise its visibility is left alone.
    bool Hide = false;
};

// A widget of the HUD, which tutorials, hints and flying icons find by its kind. Its `button`, `icon` and `back` are
// paths, and all optional.
class BaseGamePlayElement : public BaseUIView {
public:
    GamePlayElement GetType() const { return _type; }
    void SetType(GamePlayElement type) { _type = type; }
    int GetId() const { return _id; }
    bool IsAlwaysVisible() const { return _alwaysVisible; }
    BaseButton* GetButton() const { return _button; }

    // Called by the window manager.
    virtual void Init(WindowsSystem& windows);
    virtual void UpdateLocalization() {}

    // Its look.
    using BaseUIView::SetActive;
    virtual void SetActive(bool value, ElementLook look);
    virtual void Deactivate();
    void Blind(bool activate);
    // A flying icon has arrived here.
    virtual void AnimateGetResource() {}
    // Puts it back where it stood at Init, after a tutorial has lifted it out.
    virtual void RestorePosition();

    FIELDS(BaseUIView, _id, _type, _alwaysVisible, _button, _icon, _back, _greyColor)

protected:
    virtual void OnPressedButton() {}

    WindowsSystem& GetWindows() const;
    Image* GetIcon() const { return _icon; }

    int _id = -1;

private:
    GamePlayElement _type = GamePlayElement::None;
    bool _alwaysVisible = false;
    Handle<BaseButton> _button;
    Handle<Image> _icon;
    Handle<Image> _back;
    Color _greyColor = Color::FromRgb(0xcfd3dc);

    Handle<WindowsSystem> _windows;
    Handle<BlindEffect> _blindEffect;
    Handle<Node> _parent;
    Vec2 _defaultPos;
    Color _defaultColor;
};

} // namespace tillside
