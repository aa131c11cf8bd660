#pragma once

#include "engine/net/system_network.h"

#include <vector>

namespace tillside {

// The HTTP half of Network, over libcurl.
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
    std::unique_ptr<void, void (*)(void*)> _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace tillside
