#pragma once

#include <memory>
#include <string>

namespace tillside {

class StandIn;

// Serves a stand-in over HTTP and WebSocket on 127.0.0.1, from a thread of its own, for as long as it lives.
class LoopbackServer {
public:
    static constexpr int AnyFreePort = 0;

    // Throws Error when the port is taken.
    explicit LoopbackServer(StandIn& standIn, int port = AnyFreePort);
    // A socket that already listens on a loopback address, handed down by the process that started this one, so that
    // it knew the address before this one was ready. Throws Error for any other socket.
    struct ListeningSocket {
        int Descriptor;
    };
    LoopbackServer(StandIn& standIn, ListeningSocket socket);
    ~LoopbackServer();

    // "http://127.0.0.1:<port>".
    const std::string& GetAddress() const { return _address; }

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
    std::string _address;
};

} // namespace tillside
