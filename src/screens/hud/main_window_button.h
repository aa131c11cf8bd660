#pragma once

#include "engine/container/inject.h"
#include "ui/elements/base_game_play_element.h"

namespace tillside {

class TextMessageFactory;

// A button of the HUD that opens the window of its kind or, while it is locked, says so. The optional nodes
// "Unlocked" and "Locked" are shown in turn.
class MainWindowButton : public BaseGamePlayElement {
public:
    MainWindowButton();

    using BaseGamePlayElement::SetActive;
    void Init(WindowsSystem& windows) override;
    void SetActive(bool value, ElementLook look) override;

protected:
    void OnPressedButton() override;

private:
    // A locked button says so even while the tutorial lets only another button through.
    void OnRefusedPress();

    Inject<TextMessageFactory> _textMessages{this};

    OptionalRef<Node> _activeContainer{this, "Unlocked"};
    OptionalRef<Node> _inActiveContainer{this, "Locked"};
    bool _unlocked = false;
};

} // namespace tillside
