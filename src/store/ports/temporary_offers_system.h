#pragma once

#include "engine/base/object.h"

namespace tillside {

class DoubleProgressData;

// The offers that the server runs for a limited time.
class ITemporaryOffersSystem : public virtual Object {
public:
    // Sets every countdown again from its offer's dates and the clock.
    virtual void RecalculateProgressTime() = 0;
    // Null for an offer that wasn't running when the list came.
    virtual DoubleProgressData* GetProgressForOffer(int inAppId) = 0;
    // Running, not bought, and with time left.
    virtual bool IsOfferActive(int inAppId) const = 0;
    // Before anybody else hears of the purchase.
    virtual void OnInAppPurchased(int inAppId, bool success) = 0;
};

} // namespace tillside
