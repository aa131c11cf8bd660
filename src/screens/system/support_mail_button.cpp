/*
 * Sets its own press handler when injected. A press builds the subject from the present language,
 * version and id, and asks the shell for a mail with an empty body.
 */
#include "screens/system/support_mail_button.h"

#include "core/settings/project_settings.h"
#include "core/text/pretty_print.h"
#include "engine/base/log.h"
#include "engine/platform/shell.h"
#include "engine/platform/version.h"
#include "online/server/server_system.h"

namespace tillside {

REGISTER_COMPONENT(SupportMailButton);

SupportMailButton::SupportMailButton() = default;

void SupportMailButton::OnInjected() {
    SetCallback({this, &SupportMailButton::WriteUs});
}

void SupportMailButton::WriteUs() {
    const std::string subject = fmt::format("{} ({}) : {}", PrettyPrint::ToLocalized("EMAIL_FEEDBACK_SUBJECT"),
                                            ApplicationVersion(), _serverSystem->ServerNumericId());
    const bool opened = _shell->ComposeMail({.Recipients = {_settings->FeedbackEmail}, .Subject = subject, .Body = {}});
    // The shell reports only whether the composer opened, not whether the mail was sent, so
    // success is logged as "Unknown".
    LogInfo("Mail composer was closed. Result code: {}", opened ? "Unknown" : "Failed");
}

} // namespace tillside
