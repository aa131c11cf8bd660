#include "screens/system/exit_flow.h"

#include "core/state/game_system.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/text_input.h"
#include "engine/input/input.h"
#include "ui/buttons/base_button.h"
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
    else if (BaseButton* close = FindTopCloseButton())
        close->SimulateClick();
    else if (!_windows->IsWindowOpened())
        OnQuitRequested(Engine::QuitSource::Window);
}

// Escape stands for the uppermost window's way out, and so closes only what a tap on it could: nothing while a cover
// lies over it, or while a tutorial holds the buttons. The area beside a popup lies under the popup's panel, so for it
// a tap that meets the window itself counts.
BaseButton* ExitFlow::FindTopCloseButton() const {
    for (BaseWindow* window : _windows->GetShownWindows()) {
        BaseButton* close = window->GetEscapeButton();
        if (!close || !close->GetNode().IsActive())
            continue;
        const Node& button = close->GetNode();
        const Node* hit = Pointer::HitTest(button.GetWorldRect().Center());
        const bool beside = close != window->GetCloseButton();
        const bool reached = hit && (hit == &button || hit->IsUnder(button) ||
                                     (beside && (hit == &window->GetNode() || hit->IsUnder(window->GetNode()))));
        return reached ? close : nullptr;
    }
    return nullptr;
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
