/*
 * Sends a request to the configured host, takes the time from the Date header of its answer, and
 * lets Tick carry that time on between checks.
 */
#include "online/time/connection_system.h"

#include "core/settings/project_settings.h"
#include "engine/net/network.h"

namespace tillside {

ConnectionSystem::ConnectionSystem() = default;

Task<> ConnectionSystem::RunCheckConnection(bool setTime) {
    if (!_settings) {
        Connected(false);
        co_return;
    }

    const HttpResponse response = co_await _network->Send({.Url = _settings->Host});
    const std::optional<DateTime> date = DateTime::ParseHttpDate(response.Headers.Find("date").value_or(""));
    // With `setTime` false the listeners hear false, even when a date came.
    const bool connected = setTime && date;
    if (connected)
        _serverTime = *date;
    Connected(connected);
}

void ConnectionSystem::Tick(float deltaTime) {
    if (_settings && _settings->Internet)
        _serverTime += TimeSpan::FromSeconds(deltaTime);
}

} // namespace tillside
