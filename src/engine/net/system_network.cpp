#include "engine/net/system_network.h"

#include "engine/net/http_client.h"
#include "engine/net/web_socket_client.h"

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
    _http->MoveAlongUntil(until);
}

bool Network::HasPendingRequests() const {
    return _http->HasPendingRequests();
}

} // namespace tillside
