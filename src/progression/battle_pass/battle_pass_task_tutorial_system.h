#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_events.h"
#include "engine/container/inject.h"
#include "progression/tasks/hints/base_task_tutorial_behaviour.h"

#include <map>
#include <memory>
#include <string>

namespace tillside {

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
