/*
 * Lets a hint run once at a time: starting it again while it runs changes nothing.
 */
#include "progression/tasks/hints/base_task_tutorial_behaviour.h"

#include "progression/tasks/game_task.h"

namespace tillside {

bool BaseTaskTutorialBehaviour::Start(const GameTask& task) {
    if (_started)
        return false;
    _task = &task;
    _started = true;
    return true;
}

} // namespace tillside
