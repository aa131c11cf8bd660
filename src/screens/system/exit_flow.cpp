#include "screens/system/exit_flow.h"

#include "core/state/game_system.h"
#include "engine/canvas/text_input.h"
#include "engine/input/input.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(ExitFlow);

ExitFlow::ExitFlow() = default;

void ExitFlow::OnInjected() {
    _engine->OnQuitRequested.Add(this, &ExitFlow::OnQuitRequested);
}

void ExitFlow::Update() {
    // While the player types, the key only ends that.
    if (Input::Current().KeyWentDown(Key::Escape) && !TextInput::IsAnyFocused())
        OnEscape();
}

void ExitFlow::OnEscape() {
    if (_dialog->IsOpened())
        _dialog->Cancel();
    else if (!_windows->IsWindowOpened())
        OnQuitRequested(Engine::QuitSource::Window);
}

void ExitFlow::OnQuitRequested(Engine::QuitSource source) {
    if (HasNothingToSave())
        return _engine->Quit();

    const bool insists = source == Engine::QuitSource::Signal || _dialog->IsOpened();
    _windows->OpenWindow<ConfirmAppExitWindow>();
    if (insists)
        _dialog->Confirm();
}

bool ExitFlow::HasNothingToSave() const {
    return _gameSystem->GameIsLoading() || std::any_of(_fatalWindows.begin(), _fatalWindows.end(),
                                                       [](const FatalWindow* window) { return window->IsOpened(); });
}

} // namespace tillside
