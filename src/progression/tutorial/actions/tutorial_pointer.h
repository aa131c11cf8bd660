#pragma once

#include "engine/container/inject.h"
#include "progression/tutorial/tutorial_step.h"

namespace tillside {

class BaseButton;
class Component;
class FocusHelper;
class InputSystem;
class TutorialArrow;
class TutorialOverScreenWindow;
class WindowsSystem;

// Whether pointing at a button also makes every other button deaf.
enum class OtherButtons { Untouched, Deaf };

// What the actions share: pointing the player at one thing, and keeping the rest out of reach.
class TutorialPointer final : public Object {
public:
    TutorialPointer();

    // Lifts it over the dimmed screen and puts the arrow on it. One that can't be pressed counts as missing.
    TutorialWait PointAt(BaseButton* button, OtherButtons others);
    // The arrow and the frame on a view of the scene, which alone takes taps.
    void PointInWorld(const Component& view);
    void Frame(const Component& view);
    // Hides the arrow, and puts back what was lifted.
    void StopPointing();

    // The player's hold on the world, and on everything.
    void BlockWorld();
    void UnblockAll();

    // Closes every window, if the row says so.
    void CloseWindowsFor(const TutorialStep& step);

private:
    Inject<TutorialArrow> _arrow{this};
    Inject<TutorialOverScreenWindow> _overScreenWindow{this};
    Inject<FocusHelper> _focusHelper{this};
    Inject<InputSystem> _input{this};
    Inject<WindowsSystem> _windows{this};
};

} // namespace tillside
