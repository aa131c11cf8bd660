/*
 * Passes a click on to BaseButton only while the TutorialRunning flag is not set.
 */
#include "ui/buttons/info_button.h"

#include "core/state/game_flags.h"

namespace tillside {

REGISTER_COMPONENT(InfoButton);

InfoButton::InfoButton() = default;

void InfoButton::OnClick() {
    if (!_flags->Has(GameFlag::TutorialRunning))
        BaseButton::OnClick();
}

} // namespace tillside
