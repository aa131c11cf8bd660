#pragma once

#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/net/http.h"

#include <memory>
#include <string>

namespace tillside {

enum class WebSocketCloseCode { Normal = 1000, Away = 1001, NoStatus = 1005, Abnormal = 1006, PolicyViolation = 1008 };

// "Normal", "Abnormal" and so on; the number for a code without a name.
std::string ToString(WebSocketCloseCode code);

// One WebSocket connection, which ends silently when it is destroyed, be that from inside one of its own events.
// Otherwise it ends with exactly one event: OnError if it never opened, OnClose if it did.
class WebSocket : public Object {
public:
    Event<> OnOpen;
    Event<const std::string&> OnMessage;
    Event<const std::string&> OnError;
    Event<WebSocketCloseCode> OnClose;

    // Sends a text frame. Does nothing unless the connection is open.
    virtual void Send(std::string text) = 0;
};

// How long a transport waits. A slow transfer may take any time as long as it moves.
struct NetworkTimeouts {
    double ConnectSeconds = 10;
    double StallSeconds = 20;
};

// The way out to servers. Nothing blocks, and every result arrives inside a later Poll, on the main thread.
// Certificates and host names are verified, and plain http and ws reach loopback only.
class INetwork : public virtual Object {
public:
    // Never throws: a failure is a response. The request goes on even if nobody awaits it any more.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
    virtual std::unique_ptr<WebSocket> OpenWebSocket(const std::string& url) = 0;

    // Call once a frame, also while the game is paused.
    virtual void Poll() = 0;
    // Whether a request is unanswered: a quitting game polls until its last upload is through.
    virtual bool HasPendingRequests() const = 0;
};

} // namespace tillside
