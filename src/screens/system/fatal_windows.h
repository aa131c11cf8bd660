#pragma once

#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class Engine;
class ServerSystem;

// A window after which the run can't go on. Its button works whatever the game had blocked, and restarts the game.
class FatalWindow : public BaseWindow {
public:
    WINDOW(BaseWindow)

    FatalWindow();

    void Init() override;
    void Open(const WindowParams& params) override;
    // Nothing in the game may take it away: the player would go on with saving switched off.
    void Close() override {}

protected:
    virtual void OnPressedAction();

    Inject<ServerSystem> _serverSystem{this};

private:
    Ref<BaseButton> _actionButton{this, "Action"};
};

// The same account has logged in on another device.
class AnotherDeviceAuthWindow final : public FatalWindow {
public:
    WINDOW(FatalWindow)
};

// The connection to the server is lost.
class RetryConnectionWindow final : public FatalWindow {
public:
    WINDOW(FatalWindow)

private:
    void OnPressedAction() override;
};

// The server no longer accepts this version; all that is left is to quit.
class AppUpdateRequiredWindow final : public FatalWindow {
public:
    WINDOW(FatalWindow)

    AppUpdateRequiredWindow();

private:
    void OnPressedAction() override;

    Inject<Engine> _engine{this};
};

// An error beyond repair, or a blocked player.
class CriticalErrorWindow final : public FatalWindow {
public:
    WINDOW(FatalWindow)

    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;

private:
    Ref<Text> _titleText{this, "Title"};
    Ref<Text> _messageText{this, "Message"};
    Ref<Text> _errorCodeText{this, "ErrorCode"};
    Ref<Text> _uidText{this, "Uid"};
};

} // namespace tillside
