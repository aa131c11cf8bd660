/*
 * Points the player at one button or one view of the scene, and blocks or frees the rest of the
 * input. The pointing methods change lasting state in the arrow, the over-screen window, the input
 * system and the static allowed button and view, so each call builds on what earlier rows left
 * behind. Hiding the pointer and lifting the blocks are separate calls, and an ending needs both.
 */
#include "progression/tutorial/actions/tutorial_pointer.h"

#include "engine/scene/node.h"
#include "progression/tutorial/views/focus_helper.h"
#include "progression/tutorial/views/tutorial_arrow.h"
#include "progression/tutorial/views/tutorial_over_screen_window.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"
#include "world/map/input/button_collider.h"
#include "world/map/input/input_system.h"

namespace tillside {

TutorialPointer::TutorialPointer() = default;

TutorialWait TutorialPointer::PointAt(BaseButton* button, OtherButtons others) {
    // Null, inactive and not interactable all become one null target, checked before anything is
    // lifted or shown.
    const bool canBePressed = button && button->IsActive() && button->IsInteractable();
    BaseButton& target = RequireTarget(canBePressed ? button : nullptr, "button that can be pressed");
    _overScreenWindow->ShowElement(&target);
    _arrow->Show(target.GetNode());
    if (others == OtherButtons::Deaf)
        BaseButton::SetAllowedButton(&target);
    // A caller may drop this wait and return another, to end its step on something later than the
    // press.
    return TutorialWait::ForPress(target);
}

void TutorialPointer::PointInWorld(const Component& view) {
    _arrow->ShowInWorld(view.GetNode());
    Frame(view);
    // An earlier row may have blocked touch through BlockWorld. Only touch is given back, so a
    // blocked scroll stays blocked.
    _input->UnblockTouch();
    ButtonCollider::SetAllowedView(&view);
}

void TutorialPointer::Frame(const Component& view) {
    _focusHelper->Focus(view.GetNode().FindBelow<FocusHelperAnchor>());
}

// Leaves the blocks and the allowed button as they are.
void TutorialPointer::StopPointing() {
    _overScreenWindow->Reset();
    _arrow->Hide();
}

void TutorialPointer::BlockWorld() {
    _input->BlockTouch();
    _input->BlockScroll();
}

void TutorialPointer::UnblockAll() {
    _input->UnblockInput();
    BaseButton::UnlockAll();
}

void TutorialPointer::CloseWindowsFor(const TutorialStep& step) {
    if (step.Row.CloseWindows)
        _windows->CloseAllWindows();
}

} // namespace tillside
