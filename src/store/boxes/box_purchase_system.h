#pragma once

#include "economy/currency/currency_system.h"
#include "engine/base/callback.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"

namespace tillside {

class IBadgeFactory;
class ICurrencySystem;
class IRewardSystem;
class ISaveSystem;
class IStoreBoxStorageSystem;
class InApp;
class ServerSystem;

// Opens boxes of the store's kinds: the player's own ones, the free one last, or else bought ones for hard currency.
class BoxPurchaseSystem final : public Object {
public:
    BoxPurchaseSystem();

    // The kind of the free box is never sold: it is opened from stock, or when the free one is ready.
    static bool IsForSale(const InApp& offer);
    // Those in stock, and the free one while it is ready.
    int CountOwnBoxes(const InApp& offer) const;
    // Whether `count` boxes can be had now: from stock, or bought with the gems held.
    bool CanOpen(const InApp& offer, int count) const;
    // Takes own boxes when there are enough, and otherwise buys them all, so that a purchase is paid wholly or not at
    // all. `taken` is called once the boxes are the player's, before they open. The offer is not null.
    Task<HardPayment> Open(InApp* offer, int count, Callback<> taken = {});

private:
    void TakeOwnBoxes(InApp& offer, int count);
    void OpenBoxes(const InApp& offer, int count);

    Inject<ICurrencySystem> _currency{this};
    Inject<IRewardSystem> _rewards{this};
    Inject<IStoreBoxStorageSystem> _boxStorage{this};
    Inject<ISaveSystem> _saves{this};
    Inject<ServerSystem> _server{this};
    Inject<IBadgeFactory> _badges{this};
};

} // namespace tillside
