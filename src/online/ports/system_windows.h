#pragma once

// The windows that the online services open. They stand above this folder, and opening one needs only its name.
namespace tillside {

class AnotherDeviceAuthWindow;
class AppUpdateRequiredWindow;
// Takes the keys of a title, a message and an error code.
class CriticalErrorWindow;
// Takes an InAppsConfig and a Callback<bool>, which it calls once, however it is closed.
class ConfirmPurchaseWindow;
class RetryConnectionWindow;
// Takes the StoreCopyRecord of the copy that the device's store was taken back to.
class SaveRestoredWindow;

} // namespace tillside
