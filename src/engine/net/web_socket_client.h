#pragma once

#include "engine/net/socket_link.h"
#include "engine/net/system_network.h"

namespace boost::asio {
class io_context;
}

namespace tillside {

// The WebSocket half of Network, over Beast and OpenSSL. All of its work happens inside Poll and MoveAlongUntil, on the
// thread that calls them; only Poll raises the sockets' events.
class WebSocketClient {
public:
    explicit WebSocketClient(NetworkOptions options);
    ~WebSocketClient();

    std::unique_ptr<WebSocket> Open(const std::string& address);
    void Poll();
    // Does what is ready to be done, and waits for more until `until` while a connection is under way or has not
    // given up its timers.
    void MoveAlongUntil(std::chrono::steady_clock::time_point until);

private:
    NetworkOptions _options;
    std::unique_ptr<boost::asio::io_context> _io;
    SocketLinks _links;
};

} // namespace tillside
