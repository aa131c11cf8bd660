/*
 * Opens store boxes by taking the player's own or by paying hard currency, and claims their
 * contents as one reward. Open counts the own boxes itself, waits for a payment only when they
 * fall short, tells the caller through a callback, opens the boxes and saves last, so that the
 * save comes after both the taking and the rewards. Stock and the free box together make up the
 * own boxes; the offer's countdown decides whether the free one is there.
 */
#include "store/boxes/box_purchase_system.h"

#include "core/bus/app_event_provider.h"
#include "economy/boxes/store_box_storage_system.h"
#include "economy/currency/currency_system.h"
#include "economy/rewards/reward_system.h"
#include "online/saves/save_system.h"
#include "online/server/server_system.h"
#include "store/purchases/in_app.h"
#include "ui/ports/badge_factory.h"

namespace tillside {

namespace {

constexpr GameParamType FreeBoxType = GameParamType::Box1;

bool HasFreeBox(const InApp& offer) {
    return offer.GetConfig().Type == FreeBoxType && !offer.IsRunning();
}

} // namespace

BoxPurchaseSystem::BoxPurchaseSystem() = default;

bool BoxPurchaseSystem::IsForSale(const InApp& offer) {
    return offer.GetConfig().Type != FreeBoxType;
}

int BoxPurchaseSystem::CountOwnBoxes(const InApp& offer) const {
    return _boxStorage->GetAmountBoxByType(offer.GetConfig().Type) + (HasFreeBox(offer) ? 1 : 0);
}

bool BoxPurchaseSystem::CanOpen(const InApp& offer, int count) const {
    if (CountOwnBoxes(offer) >= count)
        return true;
    return IsForSale(offer) && _currency->IsEnoughCurrency(GameParamType::Hard, count * offer.GetConfig().Price);
}

Task<HardPayment> BoxPurchaseSystem::Open(InApp* offer, int count, Callback<> taken) {
    if (CountOwnBoxes(*offer) >= count) {
        TakeOwnBoxes(*offer, count);
    } else {
        if (!IsForSale(*offer))
            co_return HardPayment::NotEnough;
        // The whole count is paid for even if some are owned: with 4 in stock, 10 wanted and a
        // price of 50, the cost is 500 and the 4 stay.
        const int cost = count * offer->GetConfig().Price;
        const HardPayment outcome = co_await _currency->PayHard(cost, SpendCurrencyPlace::StoreWindowBox);
        if (outcome != HardPayment::Paid)
            co_return outcome;
    }
    taken();
    OpenBoxes(*offer, count);
    // The server has booked the price already.
    _saves->Save();
    _saves->SaveToCloud();
    co_return HardPayment::Paid;
}

// The free box is kept for last.
void BoxPurchaseSystem::TakeOwnBoxes(InApp& offer, int count) {
    const GameParamType kind = offer.GetConfig().Type;
    // Needs a count no larger than the own boxes. With 2 in stock and the free one ready, taking 3
    // uses the free one and 2 from stock; taking 2 leaves the free one ready.
    if (HasFreeBox(offer) && _boxStorage->GetAmountBoxByType(kind) < count) {
        offer.Change();
        --count;
    }
    _boxStorage->Change(kind, -count);
}

void BoxPurchaseSystem::OpenBoxes(const InApp& offer, int count) {
    const GameParamType kind = offer.GetConfig().Type;
    const std::vector<Reward> boxes{{.Type = kind, .Id = offer.GetId(), .Amount = static_cast<float>(count)}};
    _rewards->ClaimRewards(boxes, GetRewardPlace::StoreWindowBox, /*box=*/true, kind);

    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::OpenBox, offer.GetId(), count);
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::OpenBox, kind, _server->ServerNumericId());
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::InAppPurchasedForHard, offer.GetId());

    _badges->UpdateBadges(BadgeNotificationType::Store);
    _badges->UpdateBadges(BadgeNotificationType::StoreBoxes);
}

} // namespace tillside
