#include "engine/platform/shell.h"

#include "engine/net/url.h"

#include <array>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tillside {
namespace {

bool IsWebLink(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

std::string ToMailto(const MailDraft& mail) {
    std::string recipients;
    for (const std::string& recipient : mail.Recipients)
        recipients += (recipients.empty() ? "" : ",") + PercentEncode(recipient, "@");
    return "mailto:" + recipients + "?subject=" + PercentEncode(mail.Subject) + "&body=" + PercentEncode(mail.Body);
}

} // namespace

bool DesktopShell::OpenLink(const std::string& url) {
    return IsWebLink(url) && Launch(url);
}

bool DesktopShell::ComposeMail(const MailDraft& mail) {
    return Launch(ToMailto(mail));
}

bool DesktopShell::Launch(std::string address) {
    // An opener may run for as long as the browser does, so the finished ones are collected on the next launch.
    std::erase_if(_children, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // The browser must not inherit the game's listening socket or its lock on the data folder.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    const std::array<char*, 3> arguments{_opener.data(), address.data(), nullptr};
    pid_t child = 0;
    const bool started = posix_spawnp(&child, _opener.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (started)
        _children.push_back(child);
    return started;
}

bool RecordingShell::OpenLink(const std::string& url) {
    if (!IsWebLink(url))
        return false;
    Links.push_back(url);
    return true;
}

bool RecordingShell::ComposeMail(const MailDraft& mail) {
    Mails.push_back(mail);
    return true;
}

} // namespace tillside
