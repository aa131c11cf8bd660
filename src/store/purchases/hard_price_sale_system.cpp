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

Task<HardPayment> HardPriceSaleSystem::BuyTickets(InApp* offer) {
    co_return co_await Sell(offer, SpendCurrencyPlace::StoreWindowTickets, &HardPriceSaleSystem::GrantTickets);
}

Task<HardPayment> HardPriceSaleSystem::BuyBoost(InApp* boost) {
    if (!IsBoostForSale(*boost))
        co_return HardPayment::Refused;
    co_return co_await Sell(boost, SpendCurrencyPlace::StoreWindowBoosts, &HardPriceSaleSystem::GrantBoost);
}

Task<HardPayment> HardPriceSaleSystem::Sell(InApp* offer, SpendCurrencyPlace place,
                                            void (HardPriceSaleSystem::*grant)(InApp&)) {
    const HardPayment outcome = co_await _currencies->PayHard(offer->GetConfig().Price, place);
    if (outcome != HardPayment::Paid)
        co_return outcome;
    (this->*grant)(*offer);
    SoundEvents::Play(GameSoundType::BuyItem);
    // The server has booked the price already.
    _saves->Save();
    _saves->SaveToCloud();
    co_return HardPayment::Paid;
}

void HardPriceSaleSystem::GrantTickets(InApp& offer) {
    _currencies->AddCurrency(GameParamType::Tickets, offer.GetConfig().Amount, GetRewardPlace::StoreWindowTickets);
}

void HardPriceSaleSystem::GrantBoost(InApp& boost) {
    _rewards->ClaimRewards(boost.GetConfig().Rewards, GetRewardPlace::Store);
    boost.Change();
    _badges->UpdateBadges(BadgeNotificationType::Store);
}

} // namespace tillside
