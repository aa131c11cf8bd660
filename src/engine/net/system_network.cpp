#include "engine/net/system_network.h"

#include "engine/net/http_client.h"
#include "engine/net/web_socket_client.h"

#include <algorithm>

namespace tillside {

Network::Network(const NetworkOptions& options)
    : _http(std::make_unique<HttpClient>(options)), _sockets(std::make_unique<WebSocketClient>(options)) {}

Network::~Network() = default;

Task<HttpResponse> Network::Send(HttpRequest request) {
    return _http->Send(std::move(request));
}

std::unique_ptr<WebSocket> Network::OpenWebSocket(const std::string& url) {
    return _sockets->Open(url);
}

void Network::Poll() {
    _http->Poll();
    _sockets->Poll();
}

void Network::MoveAlongUntil(std::chrono::steady_clock::time_point until) {
    // Each transport waits on its own sockets, so while a transfer moves, the WebSockets are looked at between short
    // waits for it; transfers are few and brief, and an open WebSocket waits for as long as the game runs.
    constexpr auto SocketsLookedAtEvery = std::chrono::milliseconds(2);
    while (_http->IsMoving() && std::chrono::steady_clock::now() < until) {
        _http->MoveAlongUntil(std::min(until, std::chrono::steady_clock::now() + SocketsLookedAtEvery));
        _sockets->MoveAlongUntil(std::chrono::steady_clock::now());
    }
    _sockets->MoveAlongUntil(until);
}

bool Network::HasPendingRequests() const {
    return _http->HasPendingRequests();
}

} // namespace tillside
