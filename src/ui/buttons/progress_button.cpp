/*
 * Swaps in the button's hard colours, and shows or hides the progress node together with its
 * label.
 */
#include "ui/buttons/progress_button.h"

namespace tillside {

REGISTER_COMPONENT(ProgressButton);
REGISTER_COMPONENT(ProgressReduceButton);

void ProgressButton::SetHardColor() {
    SetColorFront(_hardFrontColor);
    SetColorBack(_hardBackColor);
}

void ProgressButton::SetProgressShown(bool shown) {
    constexpr int ProgressLabel = 2;

    _progressBack->SetActive(shown);
    // A button that lacks this label still toggles the node.
    if (Text* label = GetLabel(ProgressLabel))
        label->SetActive(shown);
}

} // namespace tillside
