/*
 * Runs a banner that slides in below a window and sells one in-app, either for gems or through a
 * payment. Init finds the in-app and puts the banner away; Show and Hide then move it, with one
 * flag that makes repeated calls harmless and one tween that is replaced at each move. Both ways
 * of paying end in the same celebration, which also slides the banner out.
 */
#include "store/offers/currency_offer_view.h"

#include "core/media/sound_events.h"
#include "core/text/pretty_print.h"
#include "engine/canvas/layout.h"
#include "store/goods/store_texts.h"
#include "store/purchases/hard_price_sale_system.h"
#include "store/purchases/in_app_reward_system.h"
#include "store/purchases/purchase_bubbles.h"
#include "store/window/open_store_window_button.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

namespace tillside {

REGISTER_COMPONENT(CurrencyOfferView);

CurrencyOfferView::CurrencyOfferView() = default;

void CurrencyOfferView::Init() {
    _inApp = _inApps->GetInAppById(_inAppId);
    _buyButton->SetCallback({this, &CurrencyOfferView::OnPressedBuyButton});
    _inApps->RegisterAvailableListener(*this);
    Redraw();
    _showing = false;
    // Called directly, since Hide does nothing while the banner isn't showing.
    PutAway();
}

InAppsConfig* CurrencyOfferView::GetOffer() const {
    return _inApp ? &_inApp->GetConfig() : nullptr;
}

void CurrencyOfferView::Redraw() {
    const InAppsConfig* offer = GetOffer();
    if (!offer)
        return;
    // Dropping the in-app makes GetOffer null and Show return early from now on. The code below
    // needs a first reward.
    if (offer->Rewards.empty()) {
        Hide(false);
        _inApp = nullptr;
        return;
    }
    if (_inApps->IsAvailable())
        _buyButton->DisableWait();
    else
        _buyButton->EnableWait();
    _currencyValue->SetText(SoftAmountText(offer->Rewards.front().Amount));
    _buyButton->SetText(SpriteTag("hard") + Dimmed(PrettyPrint::ToCountString(offer->Price)));
}

void CurrencyOfferView::Show() {
    if (!_inApp || _showing)
        return;
    _showing = true;
    // Undoes the lock that a sliding Hide leaves on the button.
    _buyButton->SetInteractable(true);
    // A price in gems looks as every other price: grey while the player can't pay it.
    if (_inApp->GetConfig().PriceType == GameParamType::Hard)
        _buyButton->SetColors(_sales->CanAfford(*_inApp));
    _offer->SetAnchoredPosition(GetHiddenPlace());
    SetActive(true);
    // The shown place is computed from the window's size and position, so the layout must be up to
    // date first.
    Layout::RebuildNow(*_window);
    SlideTo(GetShownPlace()).SetDelay(_showDelay);
}

void CurrencyOfferView::Hide(bool force) {
    if (!std::exchange(_showing, false))
        return;
    if (force) {
        PutAway();
        return;
    }
    // Blocks another purchase while the banner slides out.
    _buyButton->SetInteractable(false);
    SlideTo(GetHiddenPlace()).OnComplete({this, &CurrencyOfferView::PutAway});
}

// The rewards are copied, as the window may rewrite the row while the payment is under way.
void CurrencyOfferView::OnPressedBuyButton() {
    const InAppsConfig* offer = GetOffer();
    if (!offer)
        return;
    if (offer->PriceType == GameParamType::Hard) {
        BuyForHard(offer->Price, offer->Rewards);
    } else {
        _inApps->Purchase(*_inApp, InAppPlacement::OfferInWindow,
                          {this, [this, rewards = offer->Rewards] { GrantPaid(rewards); }});
    }
}

Task<> CurrencyOfferView::BuyForHard(int price, std::vector<Reward> rewards) {
    // The rewards are a by-value parameter, so the coroutine still owns them after this wait.
    // Outcomes other than the two below leave the banner as it is.
    const HardPayment outcome = co_await _sales->BuyOfferRewards(price, rewards);
    if (outcome == HardPayment::NotEnough)
        OpenStoreAt(*_windows, GameParamType::HardStoreGroup);
    if (outcome == HardPayment::Paid)
        Celebrate(rewards);
}

void CurrencyOfferView::GrantPaid(const std::vector<Reward>& rewards) {
    _paidRewards->GrantPaidRewards(rewards, GetRewardPlace::ProfitUpgrades);
    SoundEvents::Play(GameSoundType::BuyItem);
    Celebrate(rewards);
}

void CurrencyOfferView::Celebrate(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) {
        // Only soft and hard currency fly; other rewards get no bubble.
        if (reward.Type == GameParamType::Soft || reward.Type == GameParamType::Hard)
            _bubbles->SpawnResourceBubble(reward.Type, reward.Amount, PurchaseFlight());
    }
    Hide(false);
}

Vec2 CurrencyOfferView::GetHiddenPlace() const {
    // With a node 1000 high and an offer 200 high, Y is -(500 + 200) = -700.
    return {0, -(GetNode().GetSize().Y / 2 + _offer->GetSize().Y)};
}

Vec2 CurrencyOfferView::GetShownPlace() const {
    const float windowBottom = _window->GetAnchoredPosition().Y - _window->GetSize().Y / 2;
    // With the window at Y 0 and 800 high, an offer of 200 and a step of 50, Y is -400 - 200 - 50
    // = -650.
    return {0, windowBottom - _offer->GetSize().Y - _extraStep};
}

Tween CurrencyOfferView::SlideTo(Vec2 place) {
    // Stops the previous slide, so two tweens never pull the banner to different places.
    _slide.Kill();
    _slide = Tweens::MoveAnchored(*_offer, place, _slideSeconds).SetEase(Ease::OutBack);
    return _slide;
}

void CurrencyOfferView::PutAway() {
    _slide.Kill();
    _offer->SetAnchoredPosition(GetHiddenPlace());
    SetActive(false);
}

} // namespace tillside
