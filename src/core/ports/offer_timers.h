#pragma once

#include "engine/base/object.h"

namespace tillside {

// The countdowns of the store's offers.
class IOfferTimers : public virtual Object {
public:
    // In seconds; 0 when there is no such offer.
    virtual float GetOfferTime(int offerId) const = 0;
};

} // namespace tillside
