/*
 * Holds the caller's callback from PostPayment until OnPaymentResult hands it the outcome; without
 * an initialised login the answer is false at once.
 */
#include "online/desktop_store/steam_payment_system.h"

#include "core/balance/rows/store_rows.h"
#include "engine/base/log.h"

namespace tillside {

void SteamPaymentSystem::PostPayment(const InAppsConfig& offer, Callback<bool> callBack) {
    if (!_authSystem->IsInitialized()) {
        callBack(false);
        return;
    }
    LogInfo("[STEAM] Call payment: InApp = {0}", offer.Id);
    _paymentCallBack = std::move(callBack);
}

void SteamPaymentSystem::OnPaymentResult(bool result) {
    LogInfo("[STEAM] Result payment: {0}", result);
    // The member is emptied before the call, so a callback that starts another payment doesn't
    // lose the new one.
    std::exchange(_paymentCallBack, {})(result);
}

} // namespace tillside
