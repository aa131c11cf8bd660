#pragma once

#include "core/bus/event_args.h"
#include "core/vocabulary/game_events.h"

namespace tillside {

// A system that counts, teaches or reacts to what happens in the game. Binding one connects it to the bus.
class IEventReceiver : public virtual Object {
public:
    virtual AppEventType GetReceiverType() const = 0;
    virtual void OnGameEvent(GameEvents gameEvent, const EventArgs& args) = 0;
};

} // namespace tillside
