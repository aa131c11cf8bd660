/*
 * Keeps two flags: opening the window sets RateGameShowed, and agreeing sets RateGameCompleted,
 * after which CanOpen refuses. The Later button only closes, so it doesn't stop the window from
 * being opened again.
 */
#include "screens/settings/rate_game_window.h"

#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "engine/platform/shell.h"

namespace tillside {

REGISTER_COMPONENT(RateGameWindow);

RateGameWindow::RateGameWindow() = default;

void RateGameWindow::Init() {
    _noButton->SetCallback({this, &RateGameWindow::Close});
    _yesButton->SetCallback({this, &RateGameWindow::Rate});
    // Without a store link there is nothing to open, so only the other button is left.
    _yesButton->SetActive(!_settings->GooglePlayLink.empty());
    BaseWindow::Init();
}

bool RateGameWindow::CanOpen(const WindowParams& params) {
    return !_flags->Has(GameFlag::RateGameCompleted) && BaseWindow::CanOpen(params);
}

void RateGameWindow::Open(const WindowParams& params) {
    _flags->Set(GameFlag::RateGameShowed, FlagScope::Global);
    BaseWindow::Open(params);
}

void RateGameWindow::Rate() {
    _shell->OpenLink(_settings->GooglePlayLink);
    // Records that the player agreed; whether a rating followed isn't known here.
    _flags->Set(GameFlag::RateGameCompleted, FlagScope::Global);
    Close();
}

} // namespace tillside
