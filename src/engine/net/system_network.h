#pragma once

#include "engine/net/network.h"

#include <chrono>

namespace tillside {

class HttpClient;
class WebSocketClient;

struct NetworkOptions {
    NetworkTimeouts Timeouts = {};
    // A PEM file of the authorities to trust in place of the system's.
    std::string TrustedCertificates = {};
};

// The network over real sockets.
class Network final : public INetwork {
public:
    explicit Network(const NetworkOptions& options = {});
    ~Network() override;

    Task<HttpResponse> Send(HttpRequest request) override;
    std::unique_ptr<WebSocket> OpenWebSocket(const std::string& url) override;
    void Poll() override;
    bool HasPendingRequests() const override;
    // Moves the transfers and WebSockets under way along until `until`, or until none is left to move, and delivers
    // nothing: a frame waits here for the next, so that a reply, a connection's opening or a message that comes
    // meanwhile is read at once, and answered at the next Poll.
    void MoveAlongUntil(std::chrono::steady_clock::time_point until);

private:
    std::unique_ptr<HttpClient> _http;
    std::unique_ptr<WebSocketClient> _sockets;
};

} // namespace tillside
