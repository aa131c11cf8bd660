#pragma once

#include "engine/net/network.h"

#include <vector>

namespace tillside {

class IClock;
class SocketLinks;
class StandIn;

// A network without sockets or threads, so that a run repeats: every loopback address leads straight to the stand-in,
// and no other host exists. The stand-in must outlive it.
// The next Poll delivers a request and its reply; delays and time-outs follow the clock.
class DirectNetwork final : public INetwork {
public:
    static constexpr const char* Address = "http://127.0.0.1";

    DirectNetwork(StandIn& standIn, const IClock& clock, NetworkTimeouts timeouts = {});
    ~DirectNetwork() override;

    Task<HttpResponse> Send(HttpRequest request) override;
    std::unique_ptr<WebSocket> OpenWebSocket(const std::string& url) override;
    void Poll() override;
    bool HasPendingRequests() const override { return !_exchanges.empty(); }

private:
    struct Exchange;
    class Connection;

    void PollExchanges();

    StandIn& _standIn;
    const IClock& _clock;
    NetworkTimeouts _timeouts;
    std::vector<std::unique_ptr<Exchange>> _exchanges;
    std::unique_ptr<SocketLinks> _sockets;
};

} // namespace tillside
