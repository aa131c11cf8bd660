#pragma once

#include "core/vocabulary/game_events.h"
#include "engine/base/event.h"

namespace tillside {

class EventArgs;

// Whatever happens in the game that a task might count, passed on to all who count.
class ITaskStream : public virtual Object {
public:
    Event<GameEvents, const EventArgs&> OnTasksAction;
    void OnTaskAction(GameEvents kind, const EventArgs& args) const { OnTasksAction(kind, args); }
};

} // namespace tillside
