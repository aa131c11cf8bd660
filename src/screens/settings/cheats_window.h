/*
 * Declares a window that consists of buttons and the cheats they call; Init makes the connections.
 */
#pragma once

#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class ICheats;

// The developers' cheats as buttons, for devices without a keyboard.
class CheatsWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    CheatsWindow();

    void Init() override;

private:
    Inject<ICheats> _cheats{this};

    Ref<BaseButton> _addSoft{this, "AddSoft"};
    Ref<BaseButton> _addHard{this, "AddHard"};
    Ref<BaseButton> _addTokens{this, "AddTokens"};
    Ref<BaseButton> _addExp{this, "AddExp"};
    Ref<BaseButton> _speedx3{this, "Speed3"};
    Ref<BaseButton> _speedx10{this, "Speed10"};
    Ref<BaseButton> _openAllCardChars{this, "AllCards"};
    // The widget's name differs from the field's: "Tips" is the button that runs TestWrongPayment.
    Ref<BaseButton> _wrongPaymentTest{this, "Tips"};
};

} // namespace tillside
