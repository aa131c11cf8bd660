/*
 * Reaches the portal in two ways: by giving the page a function name with a JSON argument array,
 * and by posting JSON to one address, where a failed request is logged and thrown as Error.
 */
#include "online/platform/tavoki_web.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/net/network.h"

namespace tillside {

void TavokiJsBridge::CreatePayment(std::string_view id, std::string_view name, std::string_view imageUrl, float price,
                                   int count, std::string_view description) const {
    // The arguments go by position, so their order matters. ToJson quotes and escapes the strings.
    _callPage("createPayment", fmt::format("[{},{},{},{},{},{}]", ToJson(id), ToJson(name), ToJson(imageUrl),
                                           ToJson(price), count, ToJson(description)));
}

Task<std::string> TavokiRequester::SendPostRequestAsync(std::string jsonData) {
    HttpResponse response = co_await _network.Send(
        {HttpMethod::Post, _apiAddress, {{"Content-Type", "application/json"}}, std::move(jsonData)});
    if (!response.Succeeded()) {
        LogWarning("Request error: {}", response.GetErrorText());
        throw Error("Request error: {}", response.GetErrorText());
    }
    co_return std::move(response.Body);
}

} // namespace tillside
