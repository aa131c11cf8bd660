/*
 * Shows an in-app's price on a button and leads the player on to where it is sold. Init looks the
 * in-app up by its id, and Redraw writes the price or hides the button if there is none.
 */
#include "store/side_windows/offer_buttons.h"

#include "core/state/game_flags.h"
#include "core/text/pretty_print.h"
#include "store/purchases/in_app_system.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class OfflineLimitWindow;

REGISTER_COMPONENT(BaseOfferButton);
REGISTER_COMPONENT(OfflineLimitButton);

BaseOfferButton::BaseOfferButton() = default;

void BaseOfferButton::Init() {
    _inApp = _inApps->GetInAppById(_id);
    _buyButton->SetCallback({this, &BaseOfferButton::OnPressedBuy});
}

void BaseOfferButton::Redraw() {
    if (_inApp)
        _price->SetText("<sprite name=TavokiCoins> " + PrettyPrint::ToCountString(_inApp->GetConfig().Price));
    else
        SetActive(false);
}

void BaseOfferButton::OnPressedBuy() {
    if (_closeWindows)
        _windows->CloseAllWindows();
}

OfflineLimitButton::OfflineLimitButton() = default;

void OfflineLimitButton::Init() {
    BaseOfferButton::Init();
    SetActive(false);
}

void OfflineLimitButton::Redraw() {
    BaseOfferButton::Redraw();
    // Checked after the base Redraw; both can only hide the button, so neither brings it back.
    if (_flags->Has(GameFlag::OfflineLimitOfferIsBought))
        SetActive(false);
}

void OfflineLimitButton::OnPressedBuy() {
    // The base call may close all windows, so it has to come before the new one is opened, or that
    // would be closed as well.
    BaseOfferButton::OnPressedBuy();
    _windows->OpenWindow<OfflineLimitWindow>();
}

} // namespace tillside
