#pragma once

#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class BaseButton;

// Fast-forwards the game for as long as it is held. It starts hidden.
class TutorialSpeedUpButton final : public BaseUIView {
public:
    TutorialSpeedUpButton();

    void Show() { SetActive(true); }
    void Hide();

private:
    struct Pose;

    void OnCreated() override;
    void OnDown();
    void OnUp();
    void Take(const Pose& pose);

    Ref<BaseButton> _button{this, "Hold"};
    Ref<Node> _animatorContainer{this, "Sign"};
    Ref<Node> _animatorBack{this, "Glow"};

    Tween _positionTween;
    Tween _backTween;
};

} // namespace tillside
