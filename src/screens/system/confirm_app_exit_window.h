#pragma once

#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class Engine;
class IClock;
class ISaveSystem;
class LoadingSystem;
class ServerSystem;

// Asks whether to leave the game, and uploads the save before it does.
class ConfirmAppExitWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    ConfirmAppExitWindow();

    void Init() override;

    // What its buttons do. Once confirmed, the exit can be neither repeated nor taken back.
    void Confirm();
    void Cancel();

private:
    void QuitIfDue();

    Inject<Engine> _engine{this};
    Inject<IClock> _clock{this};
    Inject<ISaveSystem> _saveSystem{this};
    Inject<ServerSystem> _serverSystem{this};
    Inject<LoadingSystem> _loadingSystem{this};

    Ref<BaseButton> _confirmButton{this, "Confirm"};
    Ref<BaseButton> _cancelButton{this, "Cancel"};
    std::optional<double> _confirmedAt;
};

} // namespace tillside
