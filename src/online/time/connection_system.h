#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"

namespace tillside {

class INetwork;
struct ProjectSettings;

// Checks the connection by asking the configured host, and takes the time from its answer.
class ConnectionSystem final : public ITickableProjectSystem {
public:
    // True only when the host answered and its time was taken.
    Event<bool> Connected;

    ConnectionSystem();

    Task<> RunCheckConnection(bool setTime);
    DateTime ServerTime() const { return _serverTime; }

    void Tick(float deltaTime) override;

private:
    InjectOptional<ProjectSettings> _settings{this};
    Inject<INetwork> _network{this};
    DateTime _serverTime;
};

} // namespace tillside
