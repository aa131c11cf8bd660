#pragma once

#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class IResourceBubbles;
class MailboxSystem;
class WindowsSystem;
struct MailBoxItem;

// One mail: its words, what it brings, and the buttons that take the rewards or remove it. Opening it reads it.
class MailboxMassageWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    MailboxMassageWindow();

    void Init() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void UpdateLocalization() override;

private:
    const MailBoxItem* FindItem() const;
    void Redraw();
    void RedrawButtons(const MailBoxItem& item);
    std::string DescribeRewards(const MailBoxItem& item) const;
    Task<> OnPressesClaim();
    void OnPressedRemove();

    Inject<MailboxSystem> _mailbox{this};
    Inject<IResourceBubbles> _bubbles{this};
    Inject<WindowsSystem> _windows{this};

    Ref<Text> _title{this, "Ribbon/Title"};
    Ref<Text> _body{this, "Body"};
    Ref<Text> _rewards{this, "Rewards"};
    Ref<Node> _attachments{this, "Attachments"};
    Ref<BaseButton> _claim{this, "Claim"};
    Ref<BaseButton> _remove{this, "Remove"};
    int _mailId = 0;
};

// Says that a mail was removed.
class MailboxMessageRemovedWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    void Init() override;

private:
    Ref<BaseButton> _continue{this, "Continue"};
};

} // namespace tillside
