#pragma once

#include "engine/engine.h"
#include "screens/system/confirm_app_exit_window.h"
#include "screens/system/fatal_windows.h"

namespace tillside {

class BaseButton;
class GameSystem;
class WindowsSystem;

// Decides what the desktop window's close button, Escape and the signals do. It stands above the project's windows.
class ExitFlow final : public Component, public IUpdate {
public:
    ExitFlow();

    void Update() override;

private:
    void OnInjected() override;
    void OnEscape();
    BaseButton* FindTopCloseButton() const;
    void OnQuitRequested(Engine::QuitSource source);
    bool HasNothingToSave() const;

    Inject<Engine> _engine{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<WindowsSystem> _windows{this};

    Ref<ConfirmAppExitWindow> _dialog{this, "ConfirmAppExitWindow"};
    Refs<FatalWindow> _fatalWindows{this, "."};
};

} // namespace tillside
