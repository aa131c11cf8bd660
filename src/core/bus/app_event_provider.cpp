/*
 * Routes events to receivers through one Bus in the app's state, which is why the static calls
 * need no provider at hand. Events sent to one receiver queue until a provider is first injected;
 * that provider stores the settings, connects its scope's receivers and replays the queue. A reset
 * disconnects all but analytics until the next injection.
 */
#include "core/bus/app_event_provider.h"

#include "core/settings/project_settings.h"
#include "engine/base/app_state.h"
#include "engine/container/container.h"

#include <array>

namespace tillside {

namespace {

// Receivers are indexed by their type, so Collections has to remain the highest value; a higher
// one would make at() throw.
constexpr size_t ReceiverCount = static_cast<size_t>(AppEventType::Collections) + 1;

struct EventQueueData {
    AppEventType Type;
    GameEvents Event;
    EventArgs Params;
};

struct Bus {
    std::array<Handle<IEventReceiver>, ReceiverCount> Receivers;
    // Empty until the first level has connected.
    Handle<ProjectSettings> Settings;
    std::vector<EventQueueData> Queued;

    Handle<IEventReceiver>& ReceiverOf(AppEventType type) { return Receivers.at(static_cast<size_t>(type)); }
    bool IsSwitchedOff(AppEventType type) const {
        // Reads Settings without a check, so call it only once they are set, as TriggerEvent does.
        return (type == AppEventType::Analytics && !Settings->Analytics) ||
               (type == AppEventType::Tutorial && !Settings->Tutorial);
    }
};

} // namespace

AppEventProvider::AppEventProvider() = default;

void AppEventProvider::OnInjected() {
    Bus& bus = AppState<Bus>();
    bus.Settings = _settings.Get();
    // Types that the new scope lacks are left empty instead of pointing to the former level's
    // receivers. If two receivers share a type, the later one wins.
    bus.Receivers = {};
    for (IEventReceiver* receiver : _scope->ResolveAll<IEventReceiver>())
        bus.ReceiverOf(receiver->GetReceiverType()) = receiver;

    // Replay needs the settings and receivers in place, or events would queue again or be lost.
    // Taking the queue out first leaves the bus with an empty one while the loop runs.
    for (const EventQueueData& queued : std::exchange(bus.Queued, {}))
        TriggerEvent(queued.Type, queued.Event, queued.Params);
}

void AppEventProvider::ResetGameLogic() {
    for (Handle<IEventReceiver>& receiver : AppState<Bus>().Receivers) {
        if (receiver && receiver->GetReceiverType() != AppEventType::Analytics)
            receiver = nullptr;
    }
}

void AppEventProvider::TriggerEvent(AppEventType type, GameEvents gameEvent, const EventArgs& args) {
    Bus& bus = AppState<Bus>();
    if (!bus.Settings)
        bus.Queued.push_back({type, gameEvent, args});
    else if (IEventReceiver* receiver = bus.ReceiverOf(type); receiver && !bus.IsSwitchedOff(type))
        receiver->OnGameEvent(gameEvent, args);
}

void AppEventProvider::TriggerEvent(GameEvents gameEvent, const EventArgs& args) {
    // Nothing is queued here: an event sent before any receiver is connected reaches nobody.
    for (IEventReceiver* receiver : AppState<Bus>().Receivers) {
        if (receiver)
            receiver->OnGameEvent(gameEvent, args);
    }
}

} // namespace tillside
