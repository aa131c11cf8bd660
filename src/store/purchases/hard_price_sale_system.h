#pragma once

#include "economy/currency/currency_system.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"

#include <vector>

namespace tillside {

class IBadgeFactory;
class IRewardSystem;
class ISaveSystem;
class InApp;
struct Reward;

// Sells the store's goods that cost hard currency, on the spot: tickets any number of times, a boost while its
// countdown doesn't run, and the rewards of an offer banner. Each purchase tells how the payment went, and grants only
// once it is paid.
class HardPriceSaleSystem final : public Object {
public:
    HardPriceSaleSystem();

    // A boost whose row restarts the countdown can't be bought again until it has run out.
    static bool IsBoostForSale(const InApp& boost);
    // Whether the gems held pay for one of these now.
    bool CanAfford(const InApp& offer) const;

    // The in-apps are not null.
    Task<HardPayment> BuyTickets(InApp* offer);
    Task<HardPayment> BuyBoost(InApp* boost);
    // A copy of the rewards, since a banner's row may be rewritten while the payment is under way.
    Task<HardPayment> BuyOfferRewards(int price, std::vector<Reward> rewards);

private:
    void GrantTickets(InApp& offer);
    void GrantBoost(InApp& boost);
    void Finish();

    Inject<ICurrencySystem> _currencies{this};
    Inject<IRewardSystem> _rewards{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<ISaveSystem> _saves{this};
};

} // namespace tillside
