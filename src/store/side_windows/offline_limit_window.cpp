/*
 * Sells the longer offline time: Init finds the in-app, Open shows its price, and a press starts
 * the purchase with Grant as its callback.
 */
#include "store/side_windows/offline_limit_window.h"

#include "store/goods/store_texts.h"
#include "store/purchases/in_app_system.h"
#include "store/purchases/store_goods_system.h"

namespace tillside {

REGISTER_COMPONENT(OfflineLimitWindow);

OfflineLimitWindow::OfflineLimitWindow() = default;

void OfflineLimitWindow::Init() {
    _inApp = _inApps->GetInAppById(_id);
    _button->SetCallback({this, &OfflineLimitWindow::OnPressedBuy});
    BaseWindow::Init();
}

bool OfflineLimitWindow::CanOpen(const WindowParams& params) {
    // Open and OnPressedBuy dereference the in-app without a check and rely on this refusal.
    return _inApp && BaseWindow::CanOpen(params);
}

void OfflineLimitWindow::Open(const WindowParams& params) {
    _button->SetText(CoinPrice(_inApp->GetConfig().Price));
    BaseWindow::Open(params);
}

void OfflineLimitWindow::OnPressedBuy() {
    _inApps->Purchase(*_inApp, InAppPlacement::Shop, {this, &OfflineLimitWindow::Grant});
}

void OfflineLimitWindow::Grant() {
    _goods->GrantOfflineDay();
    // The window may have been closed by the time the purchase calls back; the goods are granted
    // either way.
    if (!IsClosed())
        Close();
}

} // namespace tillside
