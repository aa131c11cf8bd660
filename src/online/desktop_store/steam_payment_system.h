#pragma once

#include "engine/container/inject.h"
#include "engine/data/reflect.h"
#include "online/platform/auth_system.h"
#include "online/platform/payment_system.h"

namespace tillside {

// What the game server is told to start a payment with the desktop store.
struct ServerEventSteamPaymentData {
    uint64_t steamID = 0;
    std::string language;

    RECORD(steamID, language)
};

// The payments of a build for the desktop store. This build has no client for that store, so no installer binds it.
class SteamPaymentSystem final : public IPaymentSystem {
public:
    void PostPayment(const InAppsConfig& offer, Callback<bool> callBack) override;
    // For the store's client to call.
    void OnPaymentResult(bool result);

private:
    Inject<IAuthSystem> _authSystem{this};
    Callback<bool> _paymentCallBack;
};

} // namespace tillside
