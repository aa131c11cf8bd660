/*
 * Pressing arms the repeat, and Tick then calls OnClick whenever the timer reaches an interval
 * that shrinks as the hold goes on, until release or disabling disarms it.
 */
#include "ui/buttons/repeatable_button.h"

namespace tillside {

REGISTER_COMPONENT(RepeatableButton);

namespace {

constexpr float ShortestInterval = 0.05f;
constexpr float SoundInterval = 0.1f;

} // namespace

void RepeatableButton::Tick(float deltaTime) {
    if (!_pressed)
        return;
    _timer += deltaTime;
    if (_timer >= _interval) {
        OnClick();
        // The surplus is dropped, so even a long frame gives one click at most.
        _timer = 0;
        // The test precedes the subtraction, so the last step may land below the limit: 0.06 less
        // 0.02 leaves 0.04.
        if (_interval > ShortestInterval)
            _interval -= _decreaseIntervalTime;
    }
    if (_soundTimer > 0)
        _soundTimer -= deltaTime;
}

void RepeatableButton::OnPointerDown(const PointerEvent& event) {
    _pressed = true;
    _interval = _repeatInterval;
    BaseButton::OnPointerDown(event);
}

void RepeatableButton::OnPointerUp(const PointerEvent& event) {
    _pressed = false;
    _timer = 0;
    _soundTimer = 0;
    BaseButton::OnPointerUp(event);
}

void RepeatableButton::OnClick() {
    // TryClick runs first, so a click within SoundInterval of the last sound is still tried and
    // only its sound is skipped.
    if (TryClick() && _soundTimer <= 0) {
        PlayClickSound();
        _soundTimer = SoundInterval;
    }
}

void RepeatableButton::OnDisable() {
    _pressed = false;
    _timer = 0;
    BaseButton::OnDisable();
}

} // namespace tillside
