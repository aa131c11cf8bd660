/*
 * Gives store cards their life from binding to purchase. Bind either hides a card that has no
 * in-app or calls Init, after which Redraw decides whether the card is a live offer and draws or
 * hides it. Paid cards add the purchase system: a press starts the purchase, and the cards hear of
 * finished ones and react to those of their own in-app.
 */
#include "store/goods/base_store_item_ui.h"

#include "core/text/pretty_print.h"
#include "store/window/store_window_group.h"
#include "ui/views/labels.h"

namespace tillside {

void BaseStoreItemUI::Bind(InApp* inApp) {
    _inApp = inApp;
    if (inApp)
        Init();
    else
        SetActive(false);
}

void BaseStoreItemUI::SetGroup(BaseStoreWindowGroup& group) {
    _group = &group;
}

void BaseStoreItemUI::Init() {
    _button->SetCallback({this, &BaseStoreItemUI::OnPressedBuyButton});
}

void BaseStoreItemUI::Redraw() {
    SetOfferActive(_inApp && IsOnOffer());
    if (_offerActive)
        Draw();
    else
        SetActive(false);
}

void BaseStoreItemUI::UpdateLocalization() {
    if (_offerActive)
        Draw();
}

void BaseStoreItemUI::RedrawWithGroup() {
    Redraw();
    if (_group)
        _group->Redraw();
}

void BaseStoreItemUI::SetOfferActive(bool active) {
    // The event fires only on a change, and after the flag is set, so listeners read the new
    // value.
    if (std::exchange(_offerActive, active) != active)
        OnActiveStatusChanged(*this);
}

void PaidStoreItemUI::Init() {
    BaseStoreItemUI::Init();
    _inApps->RegisterAvailableListener(*this);
    // Removing first keeps a second Init from subscribing the card twice.
    _inApps->OnPurchased.RemoveAll(this);
    _inApps->OnPurchased.Add(this, &PaidStoreItemUI::OnPurchased);
}

void PaidStoreItemUI::Draw() {
    RedrawPurchaseButton();
    DrawGoods();
}

void PaidStoreItemUI::OnPressedBuyButton() {
    _inApps->Purchase(*GetInApp(), InAppPlacement::Shop, {this, &PaidStoreItemUI::Grant});
}

std::string PaidStoreItemUI::GetPriceText() const {
    return "<sprite name=TavokiCoin> " + Dimmed(PrettyPrint::ToCountString(GetConfig().Price));
}

void PaidStoreItemUI::RedrawPurchaseButton() {
    _text2->SetText(GetPriceText());
    _button->SetInteractable(_inApps->IsAvailable());
    if (_inApps->IsAvailable())
        _button->DisableWait();
    else
        _button->EnableWait();
}

void PaidStoreItemUI::OnPurchased(int id, bool success) {
    if (success && id == GetConfig().Id)
        OnBought();
}

} // namespace tillside
