#include "store/side_windows/offline_limit_window.h"

#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "store/goods/store_texts.h"
#include "store/purchases/in_app_system.h"

namespace tillside {

REGISTER_COMPONENT(OfflineLimitWindow);

OfflineLimitWindow::OfflineLimitWindow() = default;

void OfflineLimitWindow::Init() {
    _inApp = _inApps->GetInAppById(_id);
    _button->SetCallback({this, &OfflineLimitWindow::OnPressedBuy});
    BaseWindow::Init();
}

bool OfflineLimitWindow::CanOpen(const WindowParams& params) {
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
    constexpr double ExtraSeconds = 86400;
    // Not the maximum itself, which is added up anew at every level start.
    _params->CreateParam(GameParamOwnerType::LevelOffline, GameParamType::MaxOfflineTime, 0, {.Global = true})
        .Change(ExtraSeconds);
    _flags->Set(GameFlag::OfflineLimitOfferIsBought, FlagScope::Global);
    if (!IsClosed())
        Close();
}

} // namespace tillside
