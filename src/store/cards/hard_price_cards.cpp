/*
 * Sells tickets and boosts for hard currency without a window in between. A press leads to Buy,
 * which waits for the payment, lets the card's Grant hand over the goods and then saves; a payment
 * that fails shows its message and grants nothing. The shared base handles price, payment and
 * saving, while the two cards supply their drawing, their goods and the place that is passed along
 * with the payment.
 */
#include "store/cards/hard_price_cards.h"

#include "core/media/sound_events.h"
#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "economy/rewards/reward_system.h"
#include "online/saves/save_system.h"
#include "screens/widgets/hard_payment.h"
#include "store/cards/store_texts.h"
#include "store/purchases/purchase_bubbles.h"
#include "ui/ports/badge_factory.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/views/labels.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(TicketStoreItemUI);
REGISTER_COMPONENT(ActiveBoostStoreItemUI);

HardPriceStoreItemUI::HardPriceStoreItemUI(SpendCurrencyPlace place) : _place(place) {}

std::string HardPriceStoreItemUI::GetPriceText() const {
    return fmt::format("{0}{1}", PriceSprite(GetConfig().PriceType), GetConfig().Price);
}

void HardPriceStoreItemUI::PaintPrice() {
    _button->SetColors(_currencies->IsEnoughCurrency(GameParamType::Hard, GetConfig().Price));
}

Task<> HardPriceStoreItemUI::Buy() {
    const HardPayment outcome = co_await PayHard(*_currencies, GetConfig().Price, _place);
    if (outcome != HardPayment::Paid) {
        ShowFailure(*_messages, outcome);
        co_return;
    }
    // Grant comes before the save, so that the goods are part of what is written.
    Grant();
    SoundEvents::Play(GameSoundType::BuyItem);
    // The server has booked the price already.
    _saves->Save();
    _saves->SaveToCloud();
}

TicketStoreItemUI::TicketStoreItemUI() : HardPriceStoreItemUI(SpendCurrencyPlace::StoreWindowTickets) {}

void TicketStoreItemUI::Draw() {
    _text1->SetText(fmt::format("<sprite name=tickets>{0}", GetConfig().Amount));
    _text2->SetText(Dimmed(GetPriceText()));
    PaintPrice();
}

void TicketStoreItemUI::Grant() {
    const float amount = GetConfig().Amount;
    _currencies->AddCurrency(GameParamType::Tickets, amount, GetRewardPlace::StoreWindowTickets);
    _bubbles->SpawnResourceBubble(GameParamType::Tickets, amount, PurchaseFlight(GetNode().GetPosition().XY()));
}

ActiveBoostStoreItemUI::ActiveBoostStoreItemUI() : HardPriceStoreItemUI(SpendCurrencyPlace::StoreWindowBoosts) {}

void ActiveBoostStoreItemUI::Draw() {
    _text1->SetText(PrettyPrint::ToLocalized(_nameToken));
    _text2->SetText(Dimmed(PrettyPrint::ToLocalized("ACTIVATE") + GetPriceText()));
    PaintPrice();
    DrawState();
}

void ActiveBoostStoreItemUI::DrawState() {
    const InApp& boost = *GetInApp();
    _stateText->SetText(boost.IsRunning() ? TimeText(boost.GetTime()) : PrettyPrint::ToLocalized("INACTIVE"));
    // Tick comes through here too, so the button returns when the countdown ends, without a full
    // redraw.
    _button->SetActive(!boost.IsRunning());
}

void ActiveBoostStoreItemUI::OnPressedBuyButton() {
    // A row without Update skips the countdown test; with it, a press while the boost runs does
    // nothing.
    if (!GetConfig().Update || !GetInApp()->IsRunning())
        HardPriceStoreItemUI::OnPressedBuyButton();
}

void ActiveBoostStoreItemUI::Grant() {
    _rewards->ClaimRewards(GetConfig().Rewards, GetRewardPlace::Store);
    // Change comes before Redraw, so that the card is drawn from the in-app's new state.
    GetInApp()->Change();
    Redraw();
    _badges->UpdateBadges(BadgeNotificationType::Store);
}

} // namespace tillside
