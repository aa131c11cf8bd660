/*
 * Connects each button to one cheat in Init and keeps no state of its own.
 */
#include "screens/settings/cheats_window.h"

#include "screens/ports/cheats.h"

namespace tillside {

REGISTER_COMPONENT(CheatsWindow);

CheatsWindow::CheatsWindow() = default;

void CheatsWindow::Init() {
    // The callbacks are bound to the cheats object itself, so a press goes there without passing
    // through this window.
    ICheats* cheats = _cheats.Get();
    _addSoft->SetCallback({cheats, &ICheats::AddSoft});
    _addHard->SetCallback({cheats, &ICheats::AddHard});
    _addTokens->SetCallback({cheats, &ICheats::AddTokens});
    _addExp->SetCallback({cheats, &ICheats::AddExp});
    _openAllCardChars->SetCallback({cheats, &ICheats::OpenAllCardChars});
    _wrongPaymentTest->SetCallback({cheats, &ICheats::TestWrongPayment});
    // CheckTimeScale is static and needs a factor, hence a lambda in place of a method pointer.
    _speedx3->SetCallback({this, [] { ICheats::CheckTimeScale(3); }});
    _speedx10->SetCallback({this, [] { ICheats::CheckTimeScale(10); }});
    BaseWindow::Init();
}

} // namespace tillside
