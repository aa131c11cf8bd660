#include "screens/system/confirm_app_exit_window.h"

#include "core/loading/loading_system.h"
#include "engine/engine.h"
#include "engine/frame/time.h"
#include "engine/frame/wait.h"
#include "online/saves/save_system.h"
#include "online/server/server_system.h"

namespace tillside {

REGISTER_COMPONENT(ConfirmAppExitWindow);

namespace {

constexpr float QuitDelaySeconds = 1;
// How much longer an unfinished upload or level change may hold the exit up.
constexpr float PatienceSeconds = 5;

} // namespace

ConfirmAppExitWindow::ConfirmAppExitWindow() = default;

void ConfirmAppExitWindow::Init() {
    _confirmButton->SetCallback({this, &ConfirmAppExitWindow::Confirm}).IgnoreGates();
    _cancelButton->SetCallback({this, &ConfirmAppExitWindow::Cancel}).IgnoreGates();
    BaseWindow::Init();
}

void ConfirmAppExitWindow::Confirm() {
    if (std::exchange(_confirmed, true))
        return;
    BaseButton::BlockAll();
    _confirmButton->SetInteractable(false);
    _cancelButton->SetInteractable(false);
    // First, so that the game ends even if saving fails.
    QuitWhenSaved();
    _saveSystem->SaveToCloud();
}

void ConfirmAppExitWindow::Cancel() {
    if (!_confirmed)
        Close();
}

// The next start restores the cloud save, so whatever doesn't reach the server now is lost.
Task<> ConfirmAppExitWindow::QuitWhenSaved() {
    co_await WaitUnscaledSeconds(QuitDelaySeconds);
    const double deadline = Time::UnscaledElapsed() + PatienceSeconds;
    while ((_serverSystem->IsUploading() || _loadingSystem->IsLoading()) && Time::UnscaledElapsed() < deadline)
        co_await NextFrame();
    _engine->Quit();
}

} // namespace tillside
