/*
 * Builds every portal call as a JSON POST and sends it straight through the network, with no queue
 * in between; callers judge success by the returned status.
 */
#include "online/platform/portal_client.h"

#include "engine/data/json.h"
#include "engine/net/network.h"
#include "engine/net/url.h"

namespace tillside {
namespace {

struct PortalLogin {
    std::string account;
    RECORD(account)
};

} // namespace

Task<HttpResponse> PortalClient::Login(std::string account) {
    return Post("/login", ToJson(PortalLogin{std::move(account)}));
}

Task<HttpResponse> PortalClient::GameHandshake() {
    return Post("/handshake");
}

Task<HttpResponse> PortalClient::CreatePayment(const PortalOrder& order) {
    return Post("/payments", ToJson(order));
}

Task<HttpResponse> PortalClient::PutPayment(std::string_view paymentId) {
    // Encoding keeps an id that contains a slash within its one path segment.
    return Post("/payments/" + PercentEncode(paymentId) + "/put");
}

Task<HttpResponse> PortalClient::Post(std::string_view path, std::string body) {
    HttpRequest request{
        HttpMethod::Post, _address + std::string(path), {{"Content-Type", "application/json"}}, std::move(body)};
    // The first login has no token yet, so the header is left out rather than sent as a bare
    // "Bearer ".
    if (!_token.empty())
        request.Headers.Set("Authorization", "Bearer " + _token);
    return _network.Send(std::move(request));
}

} // namespace tillside
