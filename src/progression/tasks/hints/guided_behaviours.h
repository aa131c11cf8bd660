#pragma once

#include "engine/base/callback.h"
#include "engine/container/inject.h"
#include "progression/tasks/hints/base_task_tutorial_behaviour.h"

#include <optional>

namespace tillside {

class BaseButton;
class BaseWindow;
class GameCamera;
class IItemViews;
class IItemsFactory;
class ItemBubbleFactory;
class ProfitUpgradesWindow;
class TutorialArrow;
class WindowsSystem;

// A hint that leads the player to a button and points at it, for a few seconds at most.
class GuidedTaskBehaviour : public BaseTaskTutorialBehaviour {
public:
    GuidedTaskBehaviour();

    bool Start(const GameTask& task) override;
    void Stop() override;

protected:
    // The first step. False when there is nowhere to lead.
    virtual bool Lead() = 0;

    // The owner of all that the running hint waits for, so that stopping it leaves no listener behind.
    Object* GetWalk() { return &*_walk; }
    // At once, for a window that needs no time to open.
    void WhenOpened(BaseWindow& window, Callback<> next);
    // The last step: a press of that button ends the hint. One that can't be pressed yet ends it at once.
    void PointAt(BaseButton& button);
    // A step on the way: the press leads on, to where the hint then points.
    void PointOnTo(BaseButton& button);
    // A step that has just begun has the few seconds again.
    void RestartTimeOut();

    Inject<WindowsSystem> _windows{this};

private:
    Inject<TutorialArrow> _arrow{this};

    std::optional<Object> _walk;
};

// Goes to the task's room, opens its popup and points at the button that builds or upgrades it.
class ReachItemTaskBehaviour final : public GuidedTaskBehaviour {
public:
    ReachItemTaskBehaviour();

private:
    bool Lead() override;
    void OpenPopup();

    Inject<GameCamera> _camera{this};
    Inject<IItemsFactory> _items{this};
    Inject<IItemViews> _itemViews{this};
    Inject<ItemBubbleFactory> _bubbles{this};
};

// Opens the list of upgrades, scrolls to the task's and points at its price.
class BuyProfitTaskBehaviour final : public GuidedTaskBehaviour {
    bool Lead() override;
    void ScrollToUpgrade();
    void PointAtUpgrade();

    Handle<ProfitUpgradesWindow> _window;
};

} // namespace tillside
