/*
 * Draws and sells the cards that are paid for in hard currency. A press starts Buy, which awaits
 * the subclass's Sell and then shows either a failure message or the subclass's ShowBought. The
 * sale system answers whether a price can be afforded and how a sale went, and the cards paint
 * those answers.
 */
#include "store/goods/hard_price_cards.h"

#include "core/text/pretty_print.h"
#include "screens/widgets/hard_payment.h"
#include "store/goods/store_texts.h"
#include "store/purchases/purchase_bubbles.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/views/labels.h"

namespace tillside {

REGISTER_COMPONENT(TicketStoreItemUI);
REGISTER_COMPONENT(ActiveBoostStoreItemUI);

HardPriceStoreItemUI::HardPriceStoreItemUI() = default;

std::string HardPriceStoreItemUI::GetPriceText() const {
    return PriceSprite(GetConfig().PriceType) + PrettyPrint::ToCountString(GetConfig().Price);
}

void HardPriceStoreItemUI::PaintPrice() {
    _button->SetColors(_sales->CanAfford(*GetInApp()));
}

Task<> HardPriceStoreItemUI::Buy() {
    const HardPayment outcome = co_await Sell();
    // Any outcome but Paid ends here, so ShowBought can rely on the price having been paid.
    if (outcome != HardPayment::Paid) {
        ShowFailure(*_messages, outcome);
        co_return;
    }
    ShowBought();
}

TicketStoreItemUI::TicketStoreItemUI() = default;

void TicketStoreItemUI::Draw() {
    _text1->SetText("<sprite name=tickets>" + PrettyPrint::ToCountString(GetConfig().Amount));
    _text2->SetText(Dimmed(GetPriceText()));
    PaintPrice();
}

Task<HardPayment> TicketStoreItemUI::Sell() {
    return _sales->BuyTickets(GetInApp());
}

void TicketStoreItemUI::ShowBought() {
    _bubbles->SpawnResourceBubble(GameParamType::Tickets, GetConfig().Amount,
                                  PurchaseFlight(GetNode().GetPosition().XY()));
}

ActiveBoostStoreItemUI::ActiveBoostStoreItemUI() = default;

void ActiveBoostStoreItemUI::Draw() {
    _text1->SetText(PrettyPrint::ToLocalized(_nameToken));
    _text2->SetText(Dimmed(PrettyPrint::ToLocalized("ACTIVATE") + GetPriceText()));
    PaintPrice();
    DrawState();
}

void ActiveBoostStoreItemUI::DrawState() {
    const InApp& boost = *GetInApp();
    // Tick comes through here too, so the button returns by itself when the countdown ends,
    // without a redraw of the card.
    _stateText->SetText(boost.IsRunning() ? TimeText(boost.GetTime()) : PrettyPrint::ToLocalized("INACTIVE"));
    _button->SetActive(!boost.IsRunning());
}

void ActiveBoostStoreItemUI::OnPressedBuyButton() {
    // The base handler starts a purchase without a check of its own, so a boost that isn't for
    // sale has to be stopped before it.
    if (HardPriceSaleSystem::IsBoostForSale(*GetInApp()))
        HardPriceStoreItemUI::OnPressedBuyButton();
}

Task<HardPayment> ActiveBoostStoreItemUI::Sell() {
    return _sales->BuyBoost(GetInApp());
}

} // namespace tillside
