#pragma once

#include "engine/base/object.h"

namespace tillside {

// The countdowns of the store's timed offers.
class IInAppTimers : public virtual Object {
public:
    // Ticks every offer whose row has `Update` and whose time is above 0.
    virtual void AdvanceTimers(float seconds) = 0;
};

} // namespace tillside
