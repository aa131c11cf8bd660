#pragma once

#include "engine/base/object.h"

namespace tillside {

// The offers that the server runs for a limited time.
class ITemporaryOffersSystem : public virtual Object {
public:
    // Before anybody else hears of the purchase.
    virtual void OnInAppPurchased(int inAppId, bool success) = 0;
    // Whether the offer of that in-app row is running and not yet bought.
    virtual bool IsOfferActive(int inAppId) const = 0;
};

} // namespace tillside
