#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_events.h"
#include "core/vocabulary/game_flag.h"
#include "engine/container/inject.h"
#include "progression/tasks/hints/base_task_tutorial_behaviour.h"

#include <map>
#include <memory>

namespace tillside {

class Container;
class GameFlags;

// Shows the player how a task is done.
class ITaskTutorialSystem : public virtual Object {
public:
    virtual void FollowTask(const GameTask& task) = 0;
};

// Picks a task's hint by its kind; some kinds have none. Hints give way to the tutorial.
class TasksTutorialSystem final : public ITaskTutorialSystem, public IInitSceneObjects {
public:
    TasksTutorialSystem();

    void FollowTask(const GameTask& task) override;

    void InitSceneObjects() override;

private:
    void OnFlagSet(GameFlag flag);

    Inject<Container> _scope{this};
    Inject<GameFlags> _flags{this};

    std::map<GameEvents, std::unique_ptr<BaseTaskTutorialBehaviour>> _behaviours;
};

} // namespace tillside
