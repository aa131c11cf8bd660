#include "screens/system/fatal_windows.h"

#include "core/text/pretty_print.h"
#include "engine/engine.h"
#include "online/ports/system_windows.h"
#include "online/server/server_system.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(AnotherDeviceAuthWindow);
REGISTER_COMPONENT(RetryConnectionWindow);
REGISTER_COMPONENT(AppUpdateRequiredWindow);
REGISTER_COMPONENT(CriticalErrorWindow);

namespace {} // namespace

FatalWindow::FatalWindow() = default;

void FatalWindow::Init() {
    _actionButton->SetCallback({this, &FatalWindow::OnPressedAction});
    // A reply or a step that is still under way may close a gate again after the window has opened.
    for (BaseButton* button : GetNode().FindAllBelow<BaseButton>())
        button->IgnoreGates();
    BaseWindow::Init();
}

void FatalWindow::Open(const WindowParams& params) {
    BaseWindow::Open(params);
    GetNode().SetAsLastSibling();
    BaseButton::ClearGates();
    BaseButton::SetAllowedButton(_actionButton);
}

void FatalWindow::OnPressedAction() {
    _serverSystem->ReloadApplication();
}

void RetryConnectionWindow::OnPressedAction() {
    FatalWindow::OnPressedAction();
    ForceClose();
}

AppUpdateRequiredWindow::AppUpdateRequiredWindow() = default;

void AppUpdateRequiredWindow::OnPressedAction() {
    _engine->Quit();
}

bool CriticalErrorWindow::CanOpen(const WindowParams& params) {
    return FatalWindow::CanOpen(params) && params.Find<CriticalErrorWindow>();
}

void CriticalErrorWindow::Open(const WindowParams& params) {
    FatalWindow::Open(params);
    // This one has two buttons.
    BaseButton::SetAllowedButton(nullptr);
    _uidText->SetText("UID: " + _serverSystem->ServerNumericId());

    const CriticalErrorParams& error = *params.Find<CriticalErrorWindow>();
    if (error.TitleKey.empty() || error.MessageKey.empty() || error.ErrorCodeKey.empty())
        return _serverSystem->ReloadApplication();
    _titleText->SetText(PrettyPrint::ToLocalized(error.TitleKey));
    _messageText->SetText(PrettyPrint::ToLocalized(error.MessageKey));
    // A bare number tells the player nothing; the label says what it is for when they write to us.
    _errorCodeText->SetText(
        fmt::format("{0}: {1}", PrettyPrint::ToLocalized("ERROR_CODE"), PrettyPrint::ToLocalized(error.ErrorCodeKey)));
}

} // namespace tillside
