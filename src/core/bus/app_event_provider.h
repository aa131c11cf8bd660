#pragma once

#include "core/bus/event_receiver.h"
#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

namespace tillside {

class Container;
struct ProjectSettings;

// Carries the game's events to their receivers. Each level binds one, which connects the receivers of its scope.
//     AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::SellItem, itemId, amount);
class AppEventProvider final : public IResetGameLogic {
public:
    AppEventProvider();

    // To one receiver, unless it is absent or switched off. Until the first level is built, events wait in a queue.
    static void TriggerEvent(AppEventType type, GameEvents gameEvent, const EventArgs& args);
    template <class... Values>
    static void TriggerEvent(AppEventType type, GameEvents gameEvent, const Values&... values) {
        TriggerEvent(type, gameEvent, EventArgs::Of(values...));
    }

    // To every receiver there is right now, whatever the switches.
    static void TriggerEvent(GameEvents gameEvent, const EventArgs& args);
    template <class... Values>
    static void TriggerEvent(GameEvents gameEvent, const Values&... values) {
        TriggerEvent(gameEvent, EventArgs::Of(values...));
    }

    // Disconnects the level's receivers. Analytics goes on listening between levels.
    void ResetGameLogic() override;

private:
    void OnInjected() override;

    Inject<Container> _scope{this};
    Inject<ProjectSettings> _settings{this};
};

} // namespace tillside
