#pragma once

#include "engine/base/object.h"

namespace tillside {

class GameTask;

// A hint: shows the player how one kind of task is done.
class BaseTaskTutorialBehaviour : public Object {
public:
    // False while it is still running.
    virtual bool Start(const GameTask& task);
    virtual void Stop() { _started = false; }

    bool IsStarted() const { return _started; }

protected:
    const GameTask& GetTask() const { return *_task; }

private:
    Handle<const GameTask> _task;
    bool _started = false;
};

} // namespace tillside
