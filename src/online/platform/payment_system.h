#pragma once

#include "engine/base/callback.h"

namespace tillside {

struct InAppsConfig;

// Takes the player's money through the platform that distributes the game.
class IPaymentSystem : public virtual Object {
public:
    // Calls back exactly once, perhaps before it returns; true means paid.
    virtual void PostPayment(const InAppsConfig& offer, Callback<bool> callBack) = 0;
};

} // namespace tillside
