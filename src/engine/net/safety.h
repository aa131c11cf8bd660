#pragma once

#include "engine/net/http.h"
#include "engine/net/url.h"

namespace tillside {

// What every transport checks before anything leaves the machine. Each gives the address to go to, or throws Error.
Url ApproveRequest(const HttpRequest& request);
Url ApproveWebSocket(const std::string& address);

} // namespace tillside
