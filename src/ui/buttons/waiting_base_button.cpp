/*
 * Shows the wait node with its icon spinning, and hides it again, keeping the spin in one tween
 * handle.
 */
#include "ui/buttons/waiting_base_button.h"

namespace tillside {

REGISTER_COMPONENT(WaitingBaseButton);

void WaitingBaseButton::EnableWait() {
    constexpr float ClockwiseTurn = -360;
    constexpr float TurnSeconds = 2;
    constexpr int Turns = 150;

    _waitObject->SetActive(true);
    // An earlier spin is ended before its handle is overwritten.
    _spin.Kill();
    _waitIcon->SetRotation(0);
    // 150 turns of 2 seconds each, so the spin lasts 300 seconds unless it is killed or restarted.
    _spin = Tweens::Rotate(*_waitIcon, ClockwiseTurn, TurnSeconds).SetEase(Ease::Linear).SetLoops(Turns);
}

void WaitingBaseButton::DisableWait() {
    _waitObject->SetActive(false);
    _spin.Kill();
}

} // namespace tillside
