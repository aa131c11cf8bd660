/*
 * Draws the timed character-card offers and starts their payments. At Init the group collects the
 * cards below it, and each Redraw pairs them by index with the running offers that have an in-app.
 * A card listens to the offer it holds: a status change redraws the card first and then reaches
 * the group, which shows itself only while a card is active. A press travels the same way, from
 * the card's event to the group, which starts the payment and has the offers system grant the
 * purchase in the callback.
 */
#include "store/window/character_cards_offers_group.h"

#include "core/text/pretty_print.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_cards_factory.h"
#include "engine/scene/node.h"
#include "screens/cards/card_looks.h"
#include "screens/cards/character_portrait.h"
#include "store/goods/store_texts.h"
#include "store/purchases/character_cards_offers_system.h"
#include "store/purchases/in_app_system.h"
#include "ui/views/labels.h"

#include <algorithm>
#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(CharacterCardsOfferStoreItemUI);
REGISTER_COMPONENT(CharacterCardsOffersGroup);

CharacterCardsOfferStoreItemUI::CharacterCardsOfferStoreItemUI() = default;

void CharacterCardsOfferStoreItemUI::Init() {
    UiView::Init();
    // The button only raises the card's event; whether the offer can still be bought is decided by
    // the group.
    _buyButton->SetCallback({this, [this] { OnPressedBuy(*this); }});
    SetActive(false);
}

void CharacterCardsOfferStoreItemUI::UpdateLocalization() {
    if (_offer)
        RedrawCardInfo();
}

void CharacterCardsOfferStoreItemUI::Init(CharacterCardsOfferData& offer, InApp* inApp) {
    // Being handed the same offer again changes nothing, so the group can redraw as often as it
    // likes without subscribing the card twice.
    if (!inApp || (_offer && _offer->GetConfig().OfferId == offer.GetConfig().OfferId))
        return;
    // Drops the subscriptions to the previous offer; otherwise its events would go on redrawing a
    // card that shows another one.
    Forget();
    _inApp = inApp;
    _offer = &offer;
    _offer->OnStatusChanged.Add(this, &CharacterCardsOfferStoreItemUI::OnStatusChange);
    _offer->OnTimerUpdate.Add(this, &CharacterCardsOfferStoreItemUI::RedrawTimer);
}

void CharacterCardsOfferStoreItemUI::Clear() {
    Forget();
    SetActive(false);
}

// An offer whose time is up is sold no more, though the store may still be open.
void CharacterCardsOfferStoreItemUI::Redraw() {
    // Null in three cases: no offer, an offer whose time is up, or an id for which the factory has
    // no card. Each of them hides the item.
    _card = _offer && _offer->IsRunning() ? _cardFactory->GetById(_offer->GetConfig().CardId) : nullptr;
    SetActive(_card != nullptr);
    if (!_card)
        return;
    RedrawCardInfo();
    RedrawBuyButton();
    RedrawTimer();
}

void CharacterCardsOfferStoreItemUI::OnWindowOpen() {
    _isWindowOpen = true;
    // It was not drawn while the store was closed.
    RedrawTimer();
}

void CharacterCardsOfferStoreItemUI::ResetGameLogic() {
    // Unlike Clear, this leaves the node's visibility alone.
    Forget();
    _isWindowOpen = false;
}

void CharacterCardsOfferStoreItemUI::Forget() {
    if (_offer) {
        // The subscriptions must go while _offer still points to the offer that holds them.
        _offer->OnStatusChanged.RemoveAll(this);
        _offer->OnTimerUpdate.RemoveAll(this);
    }
    _offer = nullptr;
    _inApp = nullptr;
    _card = nullptr;
}

void CharacterCardsOfferStoreItemUI::RedrawCardInfo() {
    // A change of language can come when an offer is held but has not been drawn, or has run out;
    // _card is null then.
    if (!_card)
        return;
    const CharacterCardsOfferConfig& config = _offer->GetConfig();
    _portrait->ShowPicture("Character_" + std::to_string(config.CardId));
    _portrait->SetQuality(_card->GetConfig().Quality);
    _nameText->SetActive(true);
    _nameText->SetText(CharacterName(config.CardId));
    _cardsAmountText->SetText(fmt::format("x{0}", PrettyPrint::ToCountString(config.CardsAmount)));
}

void CharacterCardsOfferStoreItemUI::RedrawBuyButton() {
    _buyButton->SetText(SpriteTag("TavokiCoin") + " " + Dimmed(PrettyPrint::ToCountString(_inApp->GetConfig().Price)));
    // A sold-out offer that still runs stays visible, with a button that cannot be pressed.
    _buyButton->SetInteractable(!_offer->IsSoldOut());
}

void CharacterCardsOfferStoreItemUI::RedrawTimer() {
    const DoubleProgressData* countdown = _offer ? _offer->GetCountdown() : nullptr;
    if (_isWindowOpen && countdown)
        _timerText->SetText(TimeText(countdown->GetLeftValue()));
}

void CharacterCardsOfferStoreItemUI::OnStatusChange(CharacterCardsOfferData& /*offer*/) {
    if (!_isWindowOpen)
        return;
    // The card is redrawn before the event goes out, because the group answers by looking at which
    // cards are active.
    Redraw();
    OnStatusChanged(*this);
}

void CharacterCardsOffersGroup::Init() {
    StoreWindowGroup::Init();
    // Read once here and kept: later changes of _hasOffers do not touch _enabled. When it is false
    // the list of cards stays empty, so the loops over it do nothing.
    _enabled = HasOffers();
    _characterCardsOffers.clear();
    if (!_enabled)
        return;
    for (CharacterCardsOfferStoreItemUI* card : GetNode().FindAllBelow<CharacterCardsOfferStoreItemUI>()) {
        // The card's Init hides it, so the check after this loop finds no active card and the
        // group stays hidden until a Redraw fills one.
        card->Init();
        card->OnStatusChanged.Add(this, &CharacterCardsOffersGroup::RedrawItem);
        card->OnPressedBuy.Add(this, &CharacterCardsOffersGroup::OnPressedBuy);
        _characterCardsOffers.emplace_back(card);
    }
    CheckForGroupActivity();
}

void CharacterCardsOffersGroup::UpdateLocalization() {
    for (CharacterCardsOfferStoreItemUI* card : _characterCardsOffers)
        card->UpdateLocalization();
}

void CharacterCardsOffersGroup::OnWindowOpen() {
    for (CharacterCardsOfferStoreItemUI* card : _characterCardsOffers)
        card->OnWindowOpen();
}

void CharacterCardsOffersGroup::OnWindowClose() {
    for (CharacterCardsOfferStoreItemUI* card : _characterCardsOffers)
        card->OnWindowClose();
}

// The running offers go to the cards in their order, each priced by its in-app; cards beyond them are hidden.
void CharacterCardsOffersGroup::Redraw() {
    if (!_enabled)
        return;
    std::vector<CharacterCardsOfferData*> offers;
    for (CharacterCardsOfferData* offer : _offers->GetAllActiveOffers()) {
        // Offers without an in-app are dropped before the pairing so that they leave no gap: if
        // the second of three has none, the first card takes offer one, the second card takes
        // offer three, and the rest are cleared.
        if (_inAppSystem->GetInAppById(offer->GetConfig().InAppId))
            offers.push_back(offer);
    }
    for (size_t index = 0; index < _characterCardsOffers.size(); ++index) {
        CharacterCardsOfferStoreItemUI& card = *_characterCardsOffers[index];
        if (index < offers.size()) {
            card.Init(*offers[index], _inAppSystem->GetInAppById(offers[index]->GetConfig().InAppId));
            card.Redraw();
        } else {
            card.Clear();
        }
    }
    CheckForGroupActivity();
}

void CharacterCardsOffersGroup::ResetGameLogic() {
    for (CharacterCardsOfferStoreItemUI* card : _characterCardsOffers)
        card->ResetGameLogic();
}

void CharacterCardsOffersGroup::RedrawItem(CharacterCardsOfferStoreItemUI& /*card*/) {
    CheckForGroupActivity();
}

void CharacterCardsOffersGroup::CheckForGroupActivity() {
    // Asks the nodes rather than the offers, so an expired offer stops counting once its card is
    // redrawn, while a sold-out one still counts as long as its card is shown.
    _hasOffers = std::ranges::any_of(_characterCardsOffers, [](const CharacterCardsOfferStoreItemUI* card) {
        return card->GetNode().IsActiveSelf();
    });
    SetActive(_hasOffers);
    if (!_hasOffers)
        SendDeActiveEvent();
}

void CharacterCardsOffersGroup::OnPressedBuy(CharacterCardsOfferStoreItemUI& card) {
    CharacterCardsOfferData* offer = card.GetOffer();
    InApp* inApp = offer ? _inAppSystem->GetInAppById(offer->GetConfig().InAppId) : nullptr;
    // Checked again at the press, since the offer may have sold out or expired after the button
    // was last drawn.
    if (!inApp || offer->IsSoldOut() || !offer->IsRunning())
        return;
    const CharacterCardsOfferConfig& config = offer->GetConfig();
    // The picture that the payment shows.
    inApp->GetConfig().ImageUrl = config.TavokiStoreSprite;
    // The callback keeps the offer's id and not the card or the offer pointer, because by the time
    // the payment ends the card may hold another offer.
    _inAppSystem->Purchase(*inApp, InAppPlacement::Shop,
                           {this, [this, offerId = config.OfferId](InApp&) { _offers->GrantPurchase(offerId); }});
}

} // namespace tillside
