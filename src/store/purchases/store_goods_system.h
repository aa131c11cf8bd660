#pragma once

#include "engine/container/inject.h"

namespace tillside {

class GameFlags;
class ICalculationSystem;
class ICurrencySystem;
class IInAppRewardSystem;
class IItemsFactory;
class IRewardSystem;
class ISaveSystem;
class InApp;

// Hands out the store's goods whose cards don't leave them to their kind: the free gems, an hour's income, the packs,
// the extra offline day. Each operation checks and then changes, and tells which it was; the card only shows it.
class StoreGoodsSystem final : public Object {
public:
    StoreGoodsSystem();

    // The free gems, once their countdown has run out: their rewards are granted and the countdown restarts. Refused
    // while it runs, or for a row without rewards.
    bool ClaimFreeGift(InApp& gift);

    // What a time skip sells: the level's income over the row's seconds, nothing while no room stands.
    double GetTimeSkipIncome(const InApp& offer) const;
    // The income that its card showed when it was bought. Refused while it is nothing.
    bool GrantTimeSkip(double income);

    // A pack's rewards, with its boxes opened or stored, and one purchase counted on the in-app that was bought and on
    // `countedWith`, the pack that a sale stands in for.
    void GrantPack(InApp& bought, bool openBoxes, InApp* countedWith = nullptr);

    // One more day of offline income for good, and the offer is not made again.
    void GrantOfflineDay();

private:
    Inject<IInAppRewardSystem> _paidRewards{this};
    Inject<IRewardSystem> _rewards{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<ICalculationSystem> _calculation{this};
    Inject<IItemsFactory> _rooms{this};
    Inject<GameFlags> _flags{this};
    Inject<ISaveSystem> _saves{this};
};

} // namespace tillside
