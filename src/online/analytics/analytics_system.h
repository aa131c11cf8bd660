#pragma once

#include "core/bus/event_receiver.h"
#include "engine/container/inject.h"

#include <memory>
#include <vector>

namespace tillside {

class DataFolder;
class IAnalyticsWrapper;
struct ProjectSettings;

// Hands the game's events to both analytics services, unless the setting `Analytics` is off.
class AnalyticsSystem final : public IEventReceiver {
public:
    AnalyticsSystem();
    ~AnalyticsSystem() override;

    // Starts the services.
    void Connect();
    void SendEvent(GameEvents gameEvent, const EventArgs& parameters);

    AppEventType GetReceiverType() const override { return AppEventType::Analytics; }
    void OnGameEvent(GameEvents gameEvent, const EventArgs& args) override { SendEvent(gameEvent, args); }

private:
    void OnInjected() override;

    Inject<ProjectSettings> _settings{this};
    Inject<DataFolder> _dataFolder{this};
    std::vector<std::unique_ptr<IAnalyticsWrapper>> _analyticsWrappers;
};

} // namespace tillside
