/*
 * Serves the portal's routes by looking up method and path in a table and calling the member
 * function found there. A client logs in first and gets a portal token, which the other three
 * handlers pass through Authenticate before they do their work. A payment takes two calls: one
 * stores it as not completed and returns its id, and the other marks it completed.
 */
#include "standin/handlers/portal.h"

#include "engine/base/numbers.h"
#include "engine/storage/database.h"
#include "standin/handlers/accounts.h"
#include "standin/handlers/call.h"
#include "standin/handlers/game_server.h"

#include <nlohmann/json.hpp>

namespace tillside {

using nlohmann::ordered_json;

HttpResponse Portal::Handle(Call& call) {
    using PortalRoute = Route<HttpResponse (Portal::*)(const Call&)>;
    // The star takes the payment's id, which PutPayment reads through GetArgument.
    static constexpr std::array Routes{
        PortalRoute{HttpMethod::Post, "/portal/login", &Portal::LogIn},
        PortalRoute{HttpMethod::Post, "/portal/handshake", &Portal::ShakeHands},
        PortalRoute{HttpMethod::Post, "/portal/payments", &Portal::CreatePayment},
        PortalRoute{HttpMethod::Post, "/portal/payments/*/put", &Portal::PutPayment},
    };
    if (const auto handler = FindHandler(Routes, call))
        return (this->*handler)(call);
    throw Refusal(HttpStatus::NotFound, "not found");
}

HttpResponse Portal::LogIn(const Call& call) {
    const ordered_json body = call.ReadBody();
    const Player player = _accounts.FindOrCreate(CheckedName(TextMember(body, "account")));
    return JsonReply({{"token", _accounts.IssueToken(player.Id, TokenKind::Portal)},
                      {"user_id", player.Id},
                      {"nickname", player.Nick}});
}

HttpResponse Portal::ShakeHands(const Call& call) {
    // The game server's status travels in the code member and isn't made the status of this reply,
    // so a client has to read code to notice a failed login.
    const HttpResponse login = _gameServer.LogIn(Authenticate(call));
    const std::string message = login.Succeeded() ? login.Body : "Failed handshake: " + login.Body;
    return JsonReply({{"code", login.Status}, {"message", message}});
}

HttpResponse Portal::CreatePayment(const Call& call) {
    const Player player = Authenticate(call);
    const ordered_json body = call.ReadBody();
    const std::string& sku = CheckedName(TextMember(body, "sku_id"));
    // A missing price becomes a null value, which fails the number test just as text does. A price
    // of 0 passes.
    const ordered_json price = body.value("price", ordered_json());
    if (!price.is_number() || price.get<double>() < 0)
        throw Refusal(HttpStatus::BadRequest, "malformed price");

    const auto stored = _database.Run("INSERT INTO payments (player, sku, price) VALUES (?, ?, ?) RETURNING id",
                                      {player.Id, sku, price.get<double>()});
    return JsonReply({{"payment_id", std::to_string(stored.at(0).Integer(0))},
                      {"transaction_url", ""},
                      {"next_step", "put"},
                      {"sku_id", sku},
                      {"price", price},
                      {"name", TextMember(body, "name")},
                      {"description", TextMember(body, "description")},
                      {"image_url", TextMember(body, "image_url")},
                      {"message", ""}});
}

HttpResponse Portal::PutPayment(const Call& call) {
    const Player player = Authenticate(call);
    // Text that isn't a number becomes 0. Automatic ids start at 1, so the lookup finds no row and
    // the answer is the 404 below.
    const std::int64_t id = ParseNumber<long>(call.GetArgument()).value_or(0);
    // The player is part of the condition, so another player's payment gets the same answer as one
    // that doesn't exist.
    const auto rows = _database.Run("SELECT completed FROM payments WHERE id = ? AND player = ?", {id, player.Id});
    if (rows.empty())
        throw Refusal(HttpStatus::NotFound, "no such payment");
    if (rows[0].Integer(0) != 0)
        throw Refusal(HttpStatus::Conflict, "payment is already complete");
    _database.Run("UPDATE payments SET completed = 1 WHERE id = ?", {id});
    return JsonReply({{"payment_id", std::to_string(id)}});
}

Player Portal::Authenticate(const Call& call) {
    return _accounts.Authenticate(call.GetBearerToken(), TokenKind::Portal);
}

} // namespace tillside
