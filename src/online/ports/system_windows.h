#pragma once

#include "core/balance/rows/store_rows.h"
#include "engine/base/callback.h"
#include "online/saves/store_copy.h"
#include "ui/windows/window_params.h"

#include <string>

// The windows that the online services open. They stand above this folder, and opening one needs only its name and,
// for those that take values, the type of them.
namespace tillside {

class AnotherDeviceAuthWindow;
class AppUpdateRequiredWindow;
class ConfirmPurchaseWindow;
class CriticalErrorWindow;
class RetryConnectionWindow;
class SaveRestoredWindow;

// The localization keys of what it says. Without all three it restarts the game at once.
struct CriticalErrorParams {
    std::string TitleKey;
    std::string MessageKey;
    std::string ErrorCodeKey;
};
WINDOW_PARAMS(CriticalErrorWindow, CriticalErrorParams);

// It calls OnAnswer once, however it is closed.
struct ConfirmPurchaseParams {
    InAppsConfig Offer;
    Callback<bool> OnAnswer;
};
WINDOW_PARAMS(ConfirmPurchaseWindow, ConfirmPurchaseParams);

// The copy that the device's store was taken back to.
WINDOW_PARAMS(SaveRestoredWindow, StoreCopyRecord);

} // namespace tillside
