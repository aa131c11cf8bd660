#pragma once

#include "engine/base/task.h"
#include "engine/data/reflect.h"
#include "engine/net/http.h"

namespace tillside {

class INetwork;

// What travels to and from the portal. Members are spelled as they are on the wire.

struct PortalUser {
    std::string token;
    int64_t user_id = 0;
    std::string nickname;

    RECORD(token, user_id, nickname)
};

// The game server's answer to the portal: its status and its body.
struct PortalHandshake {
    int code = 0;
    std::string message;

    RECORD(code, message)
};

struct PortalOrder {
    std::string sku_id;
    std::string name;
    int price = 0;
    std::string image_url;
    std::string description;

    RECORD(sku_id, name, price, image_url, description)
};

struct PortalPayment {
    std::string payment_id;
    std::string next_step;
    std::string name;

    RECORD(payment_id, next_step, name)
};

// The routes of the portal, as docs/server.md describes them.
class PortalClient final : public Object {
public:
    PortalClient(INetwork& network, std::string origin) : _network(network), _address(std::move(origin) + "/portal") {}

    // The portal's own login. The other routes need the token that it gives.
    Task<HttpResponse> Login(std::string account);
    std::string GetLoginPage() const { return _address + "/login"; }
    void SetToken(std::string token) { _token = std::move(token); }

    Task<HttpResponse> GameHandshake();
    Task<HttpResponse> CreatePayment(const PortalOrder& order);
    Task<HttpResponse> PutPayment(std::string_view paymentId);

private:
    Task<HttpResponse> Post(std::string_view path, std::string body = {});

    INetwork& _network;
    std::string _address;
    std::string _token;
};

} // namespace tillside
