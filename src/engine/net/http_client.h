#pragma once

#include "engine/net/system_network.h"

#include <vector>

namespace boost::asio {
class io_context;
}

namespace tillside {

// The HTTP half of Network, over Beast and OpenSSL. All of its work happens inside Poll and MoveAlongUntil, on the
// thread that calls them; only Poll delivers the responses.
class HttpClient {
public:
    explicit HttpClient(NetworkOptions options);
    ~HttpClient();

    Task<HttpResponse> Send(HttpRequest request);
    void Poll();
    void MoveAlongUntil(std::chrono::steady_clock::time_point until);
    bool HasPendingRequests() const { return !_transfers.empty(); }
    // Whether a transfer still has bytes to move, rather than a response to deliver.
    bool IsMoving() const;

private:
    class Transfer;

    void AdvanceTransfers();
    void DeliverResponses();

    NetworkOptions _options;
    std::unique_ptr<boost::asio::io_context> _io;
    // After the context, so that they let go of their attempts before it goes.
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace tillside
