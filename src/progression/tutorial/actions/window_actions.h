#pragma once

#include "engine/container/inject.h"
#include "progression/tutorial/actions/tutorial_pointer.h"

namespace tillside {

class BaseWindow;
class IBadgeFactory;

// The actions that lead through the interface: most of them wait for a window to open, or point at a button in it.
class WindowActions final : public ITutorialActionSet {
public:
    WindowActions();

    void AddTo(TutorialActions& actions) override;

private:
    // By the screen that they lead through.
    void AddHud(TutorialActions& actions);
    void AddUpgrades(TutorialActions& actions);
    void AddSecondaryUpgrades(TutorialActions& actions);
    void AddBoxes(TutorialActions& actions);
    void AddInventory(TutorialActions& actions);
    void AddSlots(TutorialActions& actions);
    void AddLocations(TutorialActions& actions);
    void AddChats(TutorialActions& actions);

    template <class T>
    BaseWindow& Window() const;
    template <class T>
    TutorialWait AwaitOpening() const;
    // `number` is the window's own, see GetTutorialButton.
    template <class T>
    TutorialWait PointAtButton(int number, OtherButtons others);
    TutorialWait PointAtPhoneButton(int target);

    Inject<TutorialPointer> _pointer{this};
    Inject<TutorialArrow> _arrow{this};
    Inject<WindowsSystem> _windows{this};
    Inject<InputSystem> _input{this};
    Inject<IBadgeFactory> _badges{this};
};

} // namespace tillside
