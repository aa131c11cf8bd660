/*
 * Helps tests that wait on a real network, where time can't be stepped: PollUntil drives the work
 * until a result is there, and WatchedSocket keeps a record to check it by.
 */
#pragma once

#include "engine/base/error.h"
#include "engine/net/network.h"
#include "engine/platform/clock.h"

#include <unistd.h>

namespace tillside {

// Repeats `step` in real time until the condition holds; throws if it never does.
template <class Step, class Condition>
void PollUntil(Step step, Condition condition) {
    constexpr double PatienceSeconds = 30;
    constexpr int PauseMicroseconds = 500;
    const SystemClock clock;
    // The condition is checked before the time, so a result that comes late still counts. The
    // pause keeps the wait from taking up a whole processor core.
    for (const double start = clock.MonotonicSeconds(); !condition(); usleep(PauseMicroseconds)) {
        if (clock.MonotonicSeconds() - start > PatienceSeconds)
            throw Error("Waited {} seconds in vain", PatienceSeconds);
        step();
    }
}

// A socket, and everything that it has raised.
struct WatchedSocket : Object {
    WatchedSocket(INetwork& network, const std::string& url) : Socket(network.OpenWebSocket(url)) {
        // The handlers hold `this`, so the struct has to stay where it was built. Events keep the
        // order in which they were raised, with messages stored bare and errors and closes under a
        // prefix.
        Socket->OnOpen.Add(this, [this] { Events.emplace_back("open"); });
        Socket->OnMessage.Add(this, [this](const std::string& text) { Events.push_back(text); });
        Socket->OnError.Add(this, [this](const std::string& text) { Events.push_back("error: " + text); });
        Socket->OnClose.Add(this, [this](WebSocketCloseCode code) { Events.push_back("close: " + ToString(code)); });
    }

    std::unique_ptr<WebSocket> Socket;
    std::vector<std::string> Events;
};

} // namespace tillside
