#pragma once

#include "engine/base/event.h"

namespace tillside {

class GameTask;

// The tasks of the level.
class ITaskSystem : public virtual Object {
public:
    Event<GameTask&> OnTaskFinished;

    // For developers: the first task of the list, if there is one, is completed and says so.
    virtual void CompleteCurrentTask() = 0;
};

} // namespace tillside
