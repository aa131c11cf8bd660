/*
 * Runs each sale in the same order: ask for the payment, wait for its outcome and, if it is Paid,
 * grant the goods and then finish. Finish comes last because it saves and uploads, and a save made
 * before the grant would lack the goods. Any other outcome grants nothing and goes back to the
 * caller as it is.
 */
#include "store/purchases/hard_price_sale_system.h"

#include "core/media/sound_events.h"
#include "economy/rewards/reward_system.h"
#include "online/saves/save_system.h"
#include "store/purchases/in_app.h"
#include "ui/ports/badge_factory.h"

namespace tillside {

HardPriceSaleSystem::HardPriceSaleSystem() = default;

bool HardPriceSaleSystem::IsBoostForSale(const InApp& boost) {
    return !boost.GetConfig().Update || !boost.IsRunning();
}

bool HardPriceSaleSystem::CanAfford(const InApp& offer) const {
    return _currencies->IsEnoughCurrency(GameParamType::Hard, offer.GetConfig().Price);
}

Task<HardPayment> HardPriceSaleSystem::BuyTickets(InApp* offer) {
    // The coroutine may be suspended here until the payment is answered, and the offer is used
    // again afterwards, so the record must outlive the wait.
    const HardPayment outcome =
        co_await _currencies->PayHard(offer->GetConfig().Price, SpendCurrencyPlace::StoreWindowTickets);
    if (outcome == HardPayment::Paid) {
        GrantTickets(*offer);
        Finish();
    }
    co_return outcome;
}

Task<HardPayment> HardPriceSaleSystem::BuyBoost(InApp* boost) {
    if (!IsBoostForSale(*boost))
        co_return HardPayment::Refused;
    const HardPayment outcome =
        co_await _currencies->PayHard(boost->GetConfig().Price, SpendCurrencyPlace::StoreWindowBoosts);
    if (outcome == HardPayment::Paid) {
        GrantBoost(*boost);
        Finish();
    }
    co_return outcome;
}

Task<HardPayment> HardPriceSaleSystem::BuyOfferRewards(int price, std::vector<Reward> rewards) {
    const HardPayment outcome = co_await _currencies->PayHard(price, SpendCurrencyPlace::BannerCurrencyOffer);
    if (outcome == HardPayment::Paid) {
        _rewards->ClaimRewards(rewards, GetRewardPlace::ProfitUpgrades);
        Finish();
    }
    co_return outcome;
}

void HardPriceSaleSystem::GrantTickets(InApp& offer) {
    _currencies->AddCurrency(GameParamType::Tickets, offer.GetConfig().Amount, GetRewardPlace::StoreWindowTickets);
}

void HardPriceSaleSystem::GrantBoost(InApp& boost) {
    _rewards->ClaimRewards(boost.GetConfig().Rewards, GetRewardPlace::Store);
    // With one purchase left, `Update` set and a Timer of 3600, this makes the count 0 and starts
    // 3600 seconds, so IsBoostForSale turns false. The badges are updated after that change, not
    // before it.
    boost.Change();
    _badges->UpdateBadges(BadgeNotificationType::Store);
}

void HardPriceSaleSystem::Finish() {
    SoundEvents::Play(GameSoundType::BuyItem);
    // The server has booked the price already.
    _saves->Save();
    _saves->SaveToCloud();
}

} // namespace tillside
