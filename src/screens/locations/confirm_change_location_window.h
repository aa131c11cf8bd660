/*
 * Declares the confirmation for moving to the next location. Its drawing is split by how often it
 * is needed: DrawLocations once per opening, RedrawButton also on currency updates.
 */
#pragma once

#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameResources;
class ICurrencySystem;
class Locations;
class WindowsSystem;

// Shows this location beside the next, with what moving on takes and brings, and makes the move.
class ConfirmChangeLocationWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    ConfirmChangeLocationWindow();

    void Init() override;
    void Open(const WindowParams& params) override;
    // Overridden to drop the currency subscription that Open makes, before the base class closes
    // the window.
    void Close() override;
    BaseButton* GetTutorialButton(int) override { return _button; }

private:
    void DrawLocations();
    void RedrawButton();
    // Shared by Close and MoveOn, so both remove the same handler that Open adds.
    void StopFollowingSoft();

    // Leaves the button off once the move has begun, and brings it back only if Locations refuses.
    void MoveOn();

    Inject<Locations> _locations{this};
    Inject<GameResources> _resources{this};
    Inject<WindowsSystem> _windows{this};
    Inject<ICurrencySystem> _currency{this};

    Ref<Text> _currentName{this, "Current/Name"};
    Ref<Image> _currentPicture{this, "Current/Picture"};
    Ref<Text> _nextName{this, "Next/Name"};
    Ref<Image> _nextPicture{this, "Next/Picture"};
    Ref<Node> _gift{this, "Gift"};
    Ref<Text> _rewardsText{this, "Rewards"};
    Ref<Node> _tasksNote{this, "TasksNote"};
    Ref<BaseButton> _button{this, "Go"};
    Ref<BaseButton> _locationsButton{this, "Locations"};
};

} // namespace tillside
