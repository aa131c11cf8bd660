#pragma once

#include "economy/currency/currency_system.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"

namespace tillside {

class IBadgeFactory;
class IRewardSystem;
class ISaveSystem;
class InApp;

// Sells the store's goods that cost hard currency, on the spot: tickets any number of times, and a boost while its
// countdown doesn't run. Each purchase tells how the payment went, and grants only once it is paid.
class HardPriceSaleSystem final : public Object {
public:
    HardPriceSaleSystem();

    // A boost whose row restarts the countdown can't be bought again until it has run out.
    static bool IsBoostForSale(const InApp& boost);

    // The in-apps are not null.
    Task<HardPayment> BuyTickets(InApp* offer);
    Task<HardPayment> BuyBoost(InApp* boost);

private:
    Task<HardPayment> Sell(InApp* offer, SpendCurrencyPlace place, void (HardPriceSaleSystem::*grant)(InApp&));
    void GrantTickets(InApp& offer);
    void GrantBoost(InApp& boost);

    Inject<ICurrencySystem> _currencies{this};
    Inject<IRewardSystem> _rewards{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<ISaveSystem> _saves{this};
};

} // namespace tillside
