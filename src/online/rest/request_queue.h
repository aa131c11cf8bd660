#pragma once

#include "engine/base/task.h"
#include "engine/net/http.h"
#include "online/rest/server_request_result.h"

#include <deque>

namespace tillside {

class INetwork;

// Sends requests one after the other, in the order in which they came. Nothing is retried.
class RequestQueue final : public Object {
public:
    explicit RequestQueue(INetwork& network) : _network(network) {}

    // In an idle queue the request is on its way when this returns.
    Task<ServerRequestResultData> Enqueue(HttpRequest request);

private:
    struct ServerRequestData {
        HttpRequest Request;
        TaskSource<ServerRequestResultData> Outcome;
    };

    Task<> ProcessQueue();

    INetwork& _network;
    // The front one is in flight.
    std::deque<ServerRequestData> _requests;
};

} // namespace tillside
