#include "engine/net/safety.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace tillside {
namespace {

Url Approve(const std::string& address) {
    std::optional<Url> url = Url::Parse(address);
    if (!url)
        throw Error("The address is malformed");
    if (!url->IsEncrypted() && !url->IsLoopback())
        throw Error("Plain {} is for this machine only, not for {}", url->Scheme, url->Host);
    return std::move(*url);
}

} // namespace

Url ApproveRequest(const HttpRequest& request) {
    Url url = Approve(request.Url);
    if (url.IsWebSocket())
        throw Error("The address is not an HTTP one");
    // Tokens and ETags come from servers, and a line break in one would start a header of its own.
    for (const auto& [name, value] : request.Headers) {
        if (HasControlCharacter(name) || HasControlCharacter(value))
            throw Error("A header holds a control character");
    }
    return url;
}

Url ApproveWebSocket(const std::string& address) {
    Url url = Approve(address);
    if (!url.IsWebSocket())
        throw Error("The address is not a WebSocket one");
    return url;
}

} // namespace tillside
