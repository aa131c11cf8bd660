#pragma once

#include "engine/base/object.h"

namespace tillside {

// The offers that the server runs for a limited time.
class ITemporaryOffersSystem : public virtual Object {
public:
    // Before anybody else hears of the purchase.
    virtual void OnInAppPurchased(int inAppId, bool success) = 0;
};

} // namespace tillside
