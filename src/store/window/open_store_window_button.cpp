/*
 * Opens the store from anywhere, at a chosen tab if one is given, and ties that to a button's
 * press.
 */
#include "store/window/open_store_window_button.h"

#include "screens/ports/store_tabs.h"
#include "ui/windows/windows_system.h"

namespace tillside {

REGISTER_COMPONENT(OpenStoreWindowButton);

void OpenStoreAt(WindowsSystem& windows, GameParamType tab) {
    // Must come before the opening, or it would close the store as well.
    windows.CloseAllWindows();
    auto* store = windows.OpenWindow<IStoreWindow>();
    if (store && tab != GameParamType::None)
        store->FocusOnGroup(tab);
}

OpenStoreWindowButton::OpenStoreWindowButton() = default;

void OpenStoreWindowButton::Redraw() {
    // This can only hide the button; it never shows it again.
    if (!_available)
        SetActive(false);
}

void OpenStoreWindowButton::OpenStore() {
    OpenStoreAt(*_windows, _storeTab);
}

void OpenStoreWindowButton::OnCreated() {
    SetCallback({this, &OpenStoreWindowButton::OpenStore});
}

} // namespace tillside
