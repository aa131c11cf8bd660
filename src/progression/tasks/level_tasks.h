#pragma once

#include "engine/base/event.h"
#include "store/ports/task_stream.h"

#include <vector>

namespace tillside {

class GameTask;

// The tasks of the level.
class ITaskSystem : public ITaskStream {
public:
    // A task was handed out or restored. One task may be announced more than once.
    Event<GameTask&> OnTasksCreated;
    // No list raises this: listen to the task itself.
    Event<GameTask&> OnTasksCompleted;
    Event<GameTask&> OnTasksUpdate;
    // A task was claimed, and its rewards have been granted.
    Event<GameTask&> OnTaskFinished;

    // The running tasks, oldest first. A task stays at its address until the level is left, also once it is claimed.
    virtual const std::vector<GameTask*>& GetTasks() const = 0;

    // For developers: the first task of the list, if there is one, is completed and says so.
    virtual void CompleteCurrentTask() = 0;
};

} // namespace tillside
