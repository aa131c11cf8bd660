#pragma once

#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class IBadgeFactory;
class IResourceBubbles;
class MailboxSystem;
class WindowsSystem;
struct MailBoxItem;

// One line of the mailbox: a mail's title, brighter while it is unread. A press opens the mail.
class MailboxMessageUI final : public UiView {
public:
    void Init() override;

    void Show(const MailBoxItem& item);
    void Redraw(const MailBoxItem& item);
    void Reset();
    // None when the line is free.
    int GetMailId() const { return _mailId; }

private:
    void OnPressed();

    Inject<WindowsSystem> _windows{this};

    Ref<Text> _title{this, "Subject"};
    Ref<Node> _unreadIcon{this, "Unread"};
    Ref<Node> _readIcon{this, "Read"};
    Ref<BaseButton> _button{this, "Open"};
    int _mailId = 0;
};

// The player's mail from the server, with a claim of every reward and a removal of every finished mail at once.
class MailboxWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    MailboxWindow();

    void Init() override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void UpdateLocalization() override;

    void Redraw();
    // After one mail was claimed.
    void RedrawMessage(int mailId);

private:
    void RedrawTitle();
    void OnPressedRemoveAll();
    Task<> OnPressedClaimAll();

    Inject<MailboxSystem> _mailbox{this};
    Inject<IResourceBubbles> _bubbles{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<WindowsSystem> _windows{this};

    Ref<Text> _title{this, "Ribbon/Title"};
    Ref<Node> _noMessages{this, "NoMessages"};
    Ref<BaseButton> _removeAll{this, "RemoveAll"};
    Ref<BaseButton> _claimAll{this, "ClaimAll"};
    Refs<MailboxMessageUI> _rows{this, "List"};
    std::string _titleText;
};

} // namespace tillside
