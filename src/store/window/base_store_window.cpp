/*
 * Connects the cards and offer buttons below a store window to their in-apps, and keeps the
 * buttons in step with the window. Init collects the buttons once; localisation and opening then
 * go through that list.
 */
#include "store/window/base_store_window.h"

#include "core/state/game_flags.h"
#include "store/goods/base_store_item_ui.h"
#include "store/side_windows/offer_buttons.h"

#include <algorithm>

namespace tillside {

BaseStoreWindow::BaseStoreWindow() = default;

void BaseStoreWindow::Init() {
    // Only buttons active at this moment are collected. One that is inactive now gets no Init, and
    // later no price or text from this window.
    for (BaseOfferButton* button : GetNode().FindAllBelow<BaseOfferButton>(Search::ActiveOnly)) {
        button->Init();
        _offerButtons.emplace_back(button);
    }
    for (BaseStoreItemUI* card : GetNode().FindAllBelow<BaseStoreItemUI>()) {
        // A negative id marks a card without an in-app of its own, which is left unbound.
        if (card->GetId() >= 0)
            card->Bind(_inApps->GetInAppById(card->GetId()));
    }
    BaseWindow::Init();
}

void BaseStoreWindow::UpdateLocalization() {
    std::ranges::for_each(_offerButtons, &BaseOfferButton::UpdateLocalization);
    BaseWindow::UpdateLocalization();
}

bool BaseStoreWindow::CanOpen(const WindowParams& params) {
    return _flags->Has(GameFlag::StoreOpened) && BaseWindow::CanOpen(params);
}

void BaseStoreWindow::Open(const WindowParams& params) {
    std::ranges::for_each(_offerButtons, &BaseOfferButton::Redraw);
    BaseWindow::Open(params);
}

} // namespace tillside
