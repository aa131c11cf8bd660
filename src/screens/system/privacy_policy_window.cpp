/*
 * Wires the three buttons: two open links from the project settings and leave the window open, and
 * the third closes it.
 */
#include "screens/system/privacy_policy_window.h"

#include "core/settings/project_settings.h"
#include "engine/platform/shell.h"

namespace tillside {

REGISTER_COMPONENT(PrivacyPolicyWindow);

PrivacyPolicyWindow::PrivacyPolicyWindow() = default;

void PrivacyPolicyWindow::Init() {
    _continueButton->SetCallback({this, &PrivacyPolicyWindow::Close});
    // The link is read at the press, not at Init.
    _termsButton->SetCallback({this, [this] { _shell->OpenLink(_projectSettings->TermsLink); }});
    _privacyButton->SetCallback({this, [this] { _shell->OpenLink(_projectSettings->PrivacyLink); }});
    BaseWindow::Init();
}

} // namespace tillside
