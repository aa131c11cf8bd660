#pragma once

#include "core/vocabulary/game_events.h"
#include "online/analytics/analytics_log.h"

namespace tillside {

class EventArgs;

// Puts game events into the words of one analytics service, and ignores those that it has no words for.
class IAnalyticsWrapper {
public:
    virtual ~IAnalyticsWrapper() = default;

    virtual void Init() = 0;
    virtual void SendEvent(GameEvents eventType, const EventArgs& parameters) = 0;
};

// Design events, each one text of parts between colons, and a business event for a purchase.
// What happens before Init is dropped.
class PrimaryAnalyticsWrapper final : public IAnalyticsWrapper {
public:
    explicit PrimaryAnalyticsWrapper(std::string path) : _service(std::move(path)) {}

    void Init() override { _started = true; }
    void SendEvent(GameEvents eventType, const EventArgs& parameters) override;

private:
    AnalyticsLog _service;
    bool _started = false;
};

// Sessions, events with named parameters, and real payments.
class SecondaryAnalyticsWrapper final : public IAnalyticsWrapper {
public:
    explicit SecondaryAnalyticsWrapper(std::string path) : _service(std::move(path)) {}

    void Init() override;
    void SendEvent(GameEvents eventType, const EventArgs& parameters) override;

private:
    AnalyticsLog _service;
};

} // namespace tillside
