#pragma once

#include "ui/buttons/base_button.h"

namespace tillside {

// A button that clicks again and again, ever faster, while it is held and its window ticks it. It also works while a
// server answer is awaited.
class RepeatableButton : public BaseButton {
public:
    void Tick(float deltaTime) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    FIELDS(BaseButton, _repeatInterval, _decreaseIntervalTime)

protected:
    void OnClick() override;
    void OnDisable() override;

private:
    float _repeatInterval = 0.2f;
    float _decreaseIntervalTime = 0.01f;

    bool _pressed = false;
    float _interval = 0;
    float _timer = 0;
    float _soundTimer = 0;
};

} // namespace tillside
