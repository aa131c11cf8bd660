#include "screens/system/confirm_app_exit_window.h"

#include "core/loading/loading_system.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "online/saves/save_system.h"
#include "online/server/server_system.h"

namespace tillside {

REGISTER_COMPONENT(ConfirmAppExitWindow);

namespace {

constexpr double QuitDelaySeconds = 1;
// How much longer an unfinished upload or level change may hold the exit up.
constexpr double PatienceSeconds = 5;

} // namespace

ConfirmAppExitWindow::ConfirmAppExitWindow() = default;

void ConfirmAppExitWindow::Init() {
    _confirmButton->SetCallback({this, &ConfirmAppExitWindow::Confirm}).IgnoreGates();
    _cancelButton->SetCallback({this, &ConfirmAppExitWindow::Cancel}).IgnoreGates();
    BaseWindow::Init();
}

void ConfirmAppExitWindow::Confirm() {
    if (_confirmedAt)
        return;
    _confirmedAt = _clock->MonotonicSeconds();
    BaseButton::BlockAll();
    _confirmButton->SetInteractable(false);
    _cancelButton->SetInteractable(false);
    // Not a delayed call: the game's time stands still while it is paused or minimised.
    _engine->OnFrameBegin.Add(this, &ConfirmAppExitWindow::QuitIfDue);
    _saveSystem->SaveToCloud();
}

void ConfirmAppExitWindow::Cancel() {
    if (!_confirmedAt)
        Close();
}

// The next start restores the cloud save, so whatever doesn't reach the server now is lost.
void ConfirmAppExitWindow::QuitIfDue() {
    const bool busy = _serverSystem->IsUploading() || _loadingSystem->IsLoading();
    if (_clock->MonotonicSeconds() - _confirmedAt.value() >= QuitDelaySeconds + (busy ? PatienceSeconds : 0))
        _engine->Quit();
}

} // namespace tillside
