#pragma once

#include "engine/base/event.h"

namespace tillside {

// The limited sale of the starter pack.
class IStarterPackSaleSystem : public virtual Object {
public:
    Event<bool> OnSaleStatusChanged;

    // Brings the countdown up to date with the clock.
    virtual void RecalculateTimer() = 0;
};

} // namespace tillside
