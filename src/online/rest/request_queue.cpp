/*
 * Runs one send loop for as long as the queue holds requests. Enqueue starts it when the first
 * entry arrives, later callers only append, and each caller awaits the outcome stored with its own
 * request.
 */
#include "online/rest/request_queue.h"

#include "engine/base/log.h"
#include "engine/net/network.h"

namespace tillside {
namespace {

ServerRequestResultData ToResult(const HttpRequest& request, HttpResponse response) {
    if (response.Succeeded())
        return {
            .ResultType = ServerRequestResult::Success, .Result = std::move(response.Body), .Status = response.Status};

    LogWarning("Request {} error: URI: [{}]\nError: {}\nText: {}", ToString(request.Method), request.Url,
               response.GetErrorText(), response.Body);
    // Result carries the error text here, not the body. The server's reply body is passed on in
    // Text for a Post only.
    return {.ResultType = ServerRequestResult::Error,
            .Result = response.GetErrorText(),
            .Text = request.Method == HttpMethod::Post ? response.Body : "",
            .Status = response.Status};
}

} // namespace

Task<ServerRequestResultData> RequestQueue::Enqueue(HttpRequest request) {
    const TaskSource<ServerRequestResultData> outcome;
    _requests.push_back({std::move(request), outcome});
    // A size of 1 means that no loop is running, since the entry in flight stays in the deque.
    // With one in flight the size becomes 2, and the running loop gets there.
    if (_requests.size() == 1)
        ProcessQueue();
    return outcome.GetTask();
}

Task<> RequestQueue::ProcessQueue() {
    while (!_requests.empty()) {
        HttpResponse response = co_await _network.Send(_requests.front().Request);
        // It stays at the front meanwhile, so that a request made by whoever hears the outcome starts no second loop.
        const Handle<RequestQueue> self = this;
        _requests.front().Outcome.Complete(ToResult(_requests.front().Request, std::move(response)));
        // Whoever hears the outcome may destroy this queue, and _requests with it.
        if (!self)
            co_return;
        _requests.pop_front();
    }
}

} // namespace tillside
