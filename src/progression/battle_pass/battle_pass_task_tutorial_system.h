#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_events.h"
#include "engine/container/inject.h"
#include "progression/tasks/hints/base_task_tutorial_behaviour.h"
#include "progression/tasks/hints/guided_behaviours.h"

#include <map>
#include <memory>
#include <string>

namespace tillside {

class BaseWindow;
class Container;
class GameFlags;
class WindowsSystem;

// A hint for a battle-pass task: a tip above the row's play control, over as soon as it is shown.
class BattlePassTipTaskBehaviour final : public BaseTaskTutorialBehaviour {
public:
    using Message = std::string (*)(const GameTask& task);

    BattlePassTipTaskBehaviour();

    void SetMessage(Message message) { _message = message; }
    bool Start(const GameTask& task) override;

private:
    Inject<WindowsSystem> _windows{this};
    Message _message = nullptr;
};

// Leads the player to the x2 cash button of the HUD, and then in the window that it opens to the button that runs the
// boost. Each step has a few seconds; closing that window ends it too. Without the button it shows nothing.
class BattlePassRunX2BoostTaskBehaviour final : public GuidedTaskBehaviour {
public:
    BattlePassRunX2BoostTaskBehaviour();

private:
    bool Lead() override;
    // The window that the press brought up is the one to guide.
    void OnPressedX2();
    void OnOpenWindow(BaseWindow& window);

    Handle<BaseWindow> _guided;
};

// Picks the hint of a battle-pass task by its kind; kinds without one show nothing. Hints give way to the tutorial.
class BattlePassTaskTutorialSystem final : public IInitGameLogic {
public:
    BattlePassTaskTutorialSystem();

    void FollowTask(const GameTask& task);

    void InitGameLogic() override;

private:
    void Register(GameEvents kind, BattlePassTipTaskBehaviour::Message message);

    Inject<Container> _scope{this};
    Inject<GameFlags> _flags{this};
    std::map<GameEvents, std::unique_ptr<BattlePassTipTaskBehaviour>> _behaviours;
};

} // namespace tillside
