/*
 * Sorts the in-apps once, when the scene's objects are set up, into the free box, the free gems
 * and the character offers. The counts are not stored: each getter asks the sorted in-apps for
 * their present state, so a badge is right whenever it is refreshed.
 */
#include "store/window/store_badges_system.h"

#include "economy/boxes/store_box_storage_system.h"
#include "store/purchases/in_app_system.h"
#include "ui/ports/badge_factory.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr int FirstBoxId = 1;
constexpr int LastBoxId = 3;

template <class Predicate>
int CountOf(const std::vector<const InApp*>& inApps, Predicate counts) {
    return static_cast<int>(std::ranges::count_if(inApps, counts));
}

} // namespace

StoreBadgesSystem::StoreBadgesSystem() = default;

int StoreBadgesSystem::GetStoreBoxesCount() const {
    if (!_isInitialised)
        return 0;
    const bool isFreeBoxReady = _freeBox && !_freeBox->IsRunning();
    // With two boxes stored, a free box that is not running makes it three, and a running one
    // leaves it at two.
    return std::max(0, _boxStorageSystem->GetAllBoxesAmount() + (isFreeBoxReady ? 1 : 0));
}

int StoreBadgesSystem::GetStoreHardCount() const {
    return CountOf(_freeHardInApps, [](const InApp* gems) { return !gems->IsRunning(); });
}

int StoreBadgesSystem::GetStoreCharacterOfferCount() const {
    return CountOf(_characterOfferInApps, [](const InApp* offer) { return offer->IsOfferOpen(); });
}

void StoreBadgesSystem::InitSceneObjects() {
    for (const InApp* inApp : _inAppSystem->GetInApps()) {
        const InAppsConfig& row = inApp->GetConfig();
        // The first in-app with an id from 1 to 3 is kept and later ones are passed over.
        if (!_freeBox && row.Id >= FirstBoxId && row.Id <= LastBoxId)
            _freeBox = inApp;
        if (row.Type == GameParamType::Hard && row.Price == 0)
            _freeHardInApps.push_back(inApp);
        if (IsCharacterOffer(row))
            _characterOfferInApps.push_back(inApp);
    }
    // Set before the badges are refreshed, because GetStoreBoxesCount answers 0 until then.
    _isInitialised = true;

    using enum BadgeNotificationType;
    for (const BadgeNotificationType badge : {StoreOffers, StoreBoxes, StoreHard, StoreCharacterOffers, Store})
        _badgesFactory->UpdateBadges(badge);
}

} // namespace tillside
