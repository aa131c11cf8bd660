#pragma once

#include "engine/base/object.h"

#include <string>
#include <vector>

namespace tillside {

struct MailDraft {
    std::vector<std::string> Recipients;
    std::string Subject;
    std::string Body;
};

// Hands links and mails to the player's own programs. Each call says whether the hand-over could be made.
class IShell : public virtual Object {
public:
    // Only http and https links are opened.
    virtual bool OpenLink(const std::string& url) = 0;
    virtual bool ComposeMail(const MailDraft& mail) = 0;
};

// Starts the desktop's opener with the address as its one argument; no command line is ever interpreted.
class DesktopShell final : public IShell {
public:
    explicit DesktopShell(std::string opener = "xdg-open") : _opener(std::move(opener)) {}

    bool OpenLink(const std::string& url) override;
    bool ComposeMail(const MailDraft& mail) override;

private:
    bool Launch(std::string address);

    std::string _opener;
    std::vector<int> _children;
};

// Notes what it is asked to open, and opens nothing.
class RecordingShell final : public IShell {
public:
    std::vector<std::string> Links;
    std::vector<MailDraft> Mails;

    bool OpenLink(const std::string& url) override;
    bool ComposeMail(const MailDraft& mail) override;
};

} // namespace tillside
