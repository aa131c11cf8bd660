#pragma once

#include "engine/base/callback.h"
#include "engine/base/task.h"

#include <string>
#include <string_view>

// The portal as a build that runs inside its web page reaches it.
namespace tillside {

class INetwork;

// Calls the functions that the portal's page offers.
class TavokiJsBridge {
public:
    // Takes a function's name, and its arguments as a JSON array.
    using PageCall = Callback<std::string_view, const std::string&>;

    explicit TavokiJsBridge(PageCall callPage) : _callPage(std::move(callPage)) {}

    void CreatePayment(std::string_view id, std::string_view name, std::string_view imageUrl, float price, int count,
                       std::string_view description) const;
    void GetProfileData() const { _callPage("getProfile", "[]"); }
    void WebGameHandshake() const { _callPage("game_handshake", "[]"); }

private:
    PageCall _callPage;
};

// Posts JSON to one address of the portal.
class TavokiRequester final : public Object {
public:
    TavokiRequester(INetwork& network, std::string apiAddress)
        : _network(network), _apiAddress(std::move(apiAddress)) {}

    // The reply's body. Fails with Error when the request does.
    Task<std::string> SendPostRequestAsync(std::string jsonData);

private:
    INetwork& _network;
    std::string _apiAddress;
};

} // namespace tillside
