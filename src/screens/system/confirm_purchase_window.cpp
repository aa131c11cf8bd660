/*
 * Asks about one purchase and gives the answer to the callback that came with the request. Open
 * stores the callback and Answer takes it out; while it is held, CanOpen refuses another purchase.
 * Close and ForceClose both end in Answer, so the caller hears of a refusal too. The two buttons
 * work only between OnOpened and the first answer.
 */
#include "screens/system/confirm_purchase_window.h"

#include "core/balance/rows/store_rows.h"
#include "core/text/pretty_print.h"
#include "online/ports/system_windows.h"

#include <fmt/core.h>

namespace tillside {

REGISTER_COMPONENT(ConfirmPurchaseWindow);

namespace {

constexpr std::string_view PricePrefix = "<alpha=#65>";

std::string PriceText(const InAppsConfig& offer) {
    // The tag stands after the icon, so it precedes the amount alone; in the fallback below it
    // comes before the type's name too.
    const auto withIcon = [&](std::string_view icon) {
        return fmt::format("{0} {1}{2}", icon, PricePrefix, PrettyPrint::ToCountString(offer.Price));
    };
    if (offer.PriceType == GameParamType::Hard)
        return withIcon("<sprite name=hard>");
    if (offer.PriceType == GameParamType::TavokiGold)
        return withIcon("<sprite name=TavokiCoin>");
    return fmt::format("{0}{1} {2}", PricePrefix, EnumName(offer.PriceType), PrettyPrint::ToCountString(offer.Price));
}

// Keeps what follows the last slash of either kind: shop/gems.png gives Purchases/gems.png.
// Without a slash, npos + 1 wraps to 0 and the whole text stays.
std::string PictureName(const std::string& imageUrl) {
    return "Purchases/" + imageUrl.substr(imageUrl.find_last_of("/\\") + 1);
}

} // namespace

void ConfirmPurchaseWindow::Init() {
    _cancelButton->SetCallback({this, &ConfirmPurchaseWindow::OnCancel});
    _confirmButton->SetCallback({this, &ConfirmPurchaseWindow::OnConfirm});
    BaseWindow::Init();
}

bool ConfirmPurchaseWindow::CanOpen(const WindowParams& params) {
    const ConfirmPurchaseParams* purchase = params.Find<ConfirmPurchaseWindow>();
    return !_onAnswer && purchase && purchase->OnAnswer && BaseWindow::CanOpen(params);
}

void ConfirmPurchaseWindow::Open(const WindowParams& params) {
    const ConfirmPurchaseParams& purchase = *params.Find<ConfirmPurchaseWindow>();
    // Stored before the base opens, so that a close on the way already has someone to answer.
    _onAnswer = purchase.OnAnswer;
    BaseWindow::Open(params);
    Redraw(purchase.Offer);
}

void ConfirmPurchaseWindow::Close() {
    BaseWindow::Close();
    Answer(false);
}

void ConfirmPurchaseWindow::ForceClose() {
    BaseWindow::ForceClose();
    _itemImage->Clear();
    Answer(false);
}

void ConfirmPurchaseWindow::OnOpened() {
    BaseWindow::OnOpened();
    _takesPresses = true;
}

void ConfirmPurchaseWindow::OnClosed() {
    BaseWindow::OnClosed();
    _itemImage->Clear();
}

void ConfirmPurchaseWindow::Redraw(const InAppsConfig& offer) {
    _itemName->SetText(PrettyPrint::ToLocalized(offer.ItemName));
    _itemPrice->SetText(PriceText(offer));
    _itemImage->SetSprite(PictureName(offer.ImageUrl));
}

void ConfirmPurchaseWindow::OnConfirm() {
    if (!_takesPresses)
        return;
    // Comes before Close, which answers with false: the first answer takes the stored callback.
    Answer(true);
    Close();
}

void ConfirmPurchaseWindow::OnCancel() {
    if (_takesPresses)
        Close();
}

void ConfirmPurchaseWindow::Answer(bool confirmed) {
    _takesPresses = false;
    // The field is emptied before the callback runs, so a callback that asks for another purchase
    // doesn't find its own still pending in CanOpen.
    std::exchange(_onAnswer, {})(confirmed);
}

} // namespace tillside
