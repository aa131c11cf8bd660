/*
 * Shows one kind of box and opens one or a batch of it through BoxPurchaseSystem. CanOpen vets the
 * offer, Open stores it with the number of owned boxes, and both buttons are drawn from that
 * stored number until the window is opened again. A press starts Purchase, which waits for the
 * payment, closes the window once the boxes are the player's and then has the store redraw its
 * characters group. Store swipes are off from Open to Close.
 */
#include "store/boxes/box_info_window.h"

#include "core/balance/level_tables.h"
#include "core/balance/rows/box_rows.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "engine/base/scope_exit.h"
#include "engine/base/strings.h"
#include "screens/ports/store_tabs.h"
#include "screens/widgets/hard_payment.h"
#include "store/boxes/box_purchase_system.h"
#include "store/ports/store_windows.h"
#include "store/purchases/in_app.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <fmt/core.h>

namespace tillside {

REGISTER_COMPONENT(BoxInfoWindow);

namespace {

// The most that one press opens.
constexpr int MaxBoxCount = 10;

constexpr int CaptionLabel = 0;
constexpr int PriceLabelIndex = 1;

} // namespace

BoxInfoWindow::BoxInfoWindow() = default;

void BoxInfoWindow::Init() {
    _buyButton->SetCallback({this, &BoxInfoWindow::OpenBox});
    _buyMaxButton->SetCallback({this, &BoxInfoWindow::OpenBoxX10});
    BaseWindow::Init();
}

void BoxInfoWindow::UpdateLocalization() {
    _boxCountHeader->SetText(PrettyPrint::ToLocalized("IN_STOCK") + ":");
    BaseWindow::UpdateLocalization();
}

bool BoxInfoWindow::CanOpen(const WindowParams& params) {
    const Handle<InApp>* found = params.Find<BoxInfoWindow>();
    const InApp* offer = found ? found->Get() : nullptr;
    // The row is checked here because RedrawBoxInfo reads its Id without a null test.
    if (!offer || !FindBoxConfig(*offer))
        return false;
    return (BoxPurchaseSystem::IsForSale(*offer) || CountOwnBoxes(*offer) > 0) && BaseWindow::CanOpen(params);
}

void BoxInfoWindow::Open(const WindowParams& params) {
    // Needs params that CanOpen has accepted, since a missing offer is not handled from here on.
    // The count is taken before the redraws, which read it.
    _inApp = *params.Find<BoxInfoWindow>();
    _boxAmount = CountOwnBoxes(*_inApp);
    RedrawBoxInfo();
    RedrawButtons();
    SetStoreSwipes(false);
    BaseWindow::Open(params);
}

void BoxInfoWindow::Close() {
    SetStoreSwipes(true);
    BaseWindow::Close();
}

void BoxInfoWindow::RedrawBoxInfo() {
    _title->SetText(PrettyPrint::ToLocalized(fmt::format("BOX{0}", FindBoxConfig(*_inApp)->Id)));
    _boxCount->SetText(PrettyPrint::ToCountString(_boxAmount));
    _icon->SetSprite(Sprite::Find(ToLower(EnumName(_inApp->GetConfig().Type))));
}

void BoxInfoWindow::RedrawButtons() {
    RedrawButton(*_buyButton, 1);
    RedrawButton(*_buyMaxButton, GetBatchSize());
    _buyMaxButton->SetActive(GetBatchSize() > 1);
}

void BoxInfoWindow::RedrawButton(BaseButton& button, int count) {
    const InAppsConfig& row = _inApp->GetConfig();
    // The word is kept dimmed, and the caption puts the dimming before it once more; a repeated tag shows the same.
    const std::string open = Dimmed(PrettyPrint::ToLocalized("BOX_OPEN"));
    button.SetText(CaptionLabel, fmt::format("{0}{1} {2}", Dimmed(""), open, PrettyPrint::ToMultiplierString(count)));
    // With boxes owned, the price is a number of boxes: 3 owned give the batch button a 3 and the
    // box's sprite. With none owned, ten boxes at a price of 50 show 500 after the currency's
    // sprite.
    button.SetText(PriceLabelIndex, _boxAmount > 0
                                        ? PrettyPrint::ToCountString(count) + PriceSprite(row.Type)
                                        : PriceSprite(row.PriceType) + PrettyPrint::ToCountString(count * row.Price));
    // Boxes in hand cost nothing; gems that are short grey the price, which still explains itself when pressed.
    button.SetColors(_boxAmount > 0 || _boxes->CanOpen(*_inApp, count));
}

void BoxInfoWindow::SetStoreSwipes(bool enabled) {
    if (auto* store = _windows->GetWindow<IStoreWindow>())
        store->ChangeSwipeListenerState(enabled);
}

// The buttons never ask for more than is owned unless nothing is.
Task<> BoxInfoWindow::Purchase(InApp* offer, int count) {
    // A second press while the first is still being handled is dropped. The scope exit below frees
    // the flag on success and failure alike.
    if (_purchasing)
        co_return;
    _purchasing = true;
    const ScopeExit finish([this] { _purchasing = false; });

    const HardPayment outcome = co_await _boxes->Open(offer, count, {this, [this] {
                                                                         // The player may have closed the window during the
                                                                         // wait, so it is closed only if it is still open.
                                                                         if (!IsClosed() && !IsClosing())
                                                                             Close();
                                                                     }});
    if (outcome != HardPayment::Paid) {
        ShowFailure(*_messages, outcome);
        co_return;
    }
    if (auto* store = _windows->GetWindow<IStoreWindow>())
        store->RedrawGroup(GameParamType::CharactersStoreGroup);
}

const BoxConfig* BoxInfoWindow::FindBoxConfig(const InApp& offer) const {
    return FindBy(_tables->Boxes, &BoxConfig::Type, offer.GetConfig().Type);
}

int BoxInfoWindow::CountOwnBoxes(const InApp& offer) const {
    return _boxes->CountOwnBoxes(offer);
}

int BoxInfoWindow::GetBatchSize() const {
    // 4 owned give a batch of 4, 25 give 10, and none gives 10 to buy. One owned gives 1, which
    // hides the batch button.
    return _boxAmount > 0 ? std::min(_boxAmount, MaxBoxCount) : MaxBoxCount;
}

} // namespace tillside
