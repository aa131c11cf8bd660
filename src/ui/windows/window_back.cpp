/*
 * Makes a click on the panel's button simulate one on the close button.
 */
#include "ui/windows/window_back.h"

namespace tillside {

REGISTER_COMPONENT(CloseWindowButton);
REGISTER_COMPONENT(WindowBack);

void WindowBack::Init(BaseButton& closeButton) {
    _button->SetCallback({&closeButton, &BaseButton::SimulateClick});
}

} // namespace tillside
