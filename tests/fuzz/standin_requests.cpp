// Requests to the stand-in, and messages on its socket, from a player who is logged in. The text is a request line, its
// headers, an empty line and the body; "$GAME" and "$PORTAL" stand for the player's tokens. Whatever arrives is
// answered with one of the statuses that the contract lists, never with an internal error.

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/platform/clock.h"
#include "fuzz.h"
#include "standin/socket_peer.h"
#include "standin/stand_in.h"

#include <nlohmann/json.hpp>

#include <set>

using namespace tillside;
using nlohmann::json;

namespace {

class SilentPeer final : public ISocketPeer {
public:
    void Push(std::string) override {}
    void Close(WebSocketCloseCode) override {}
};

struct Server {
    Server() {
        const auto ask = [&](const std::string& path, const std::string& token, const std::string& body) {
            const HttpResponse reply =
                StandIn.Handle({HttpMethod::Post, path, {{"Authorization", "Bearer " + token}}, body}).Response;
            fuzz::Require(reply.Status == HttpStatus::Ok, "the player logs in");
            return json::parse(reply.Body);
        };
        // The order matters: the handshake is authorized with the portal token from the login
        // before it.
        PortalToken = ask("/portal/login", "", R"({"account": "fuzz"})")["token"];
        // The handshake's "message" is a string that itself holds JSON, hence the second parse.
        GameToken =
            json::parse(ask("/portal/handshake", PortalToken, "")["message"].get<std::string>())["access_token"];
    }

    std::string WithTokens(std::string_view text) const {
        return ReplaceAll(ReplaceAll(std::string(text), "$GAME", GameToken), "$PORTAL", PortalToken);
    }

    // Declared before StandIn, which takes it in its initializer: members are initialized in the
    // order of declaration.
    VirtualClock Clock;
    tillside::StandIn StandIn{Clock, {.Seed = 1}};
    std::string PortalToken;
    std::string GameToken;
};

// Gives nothing unless the first line is exactly two words and the first is a known method: "GET
// /a" reads, "GET /a HTTP/1.1" doesn't.
std::optional<HttpRequest> ReadRequest(std::string_view text) {
    // Without a line break find returns npos, and min turns that into the text's end. The prefixes
    // removed below are clamped for the same reason.
    const size_t lineEnd = std::min(text.find('\n'), text.size());
    const std::vector<std::string_view> words = Split(text.substr(0, lineEnd), ' ');
    const std::optional<HttpMethod> method = words.size() == 2 ? ParseHttpMethod(words[0]) : std::nullopt;
    if (!method)
        return std::nullopt;
    HttpRequest request{.Method = *method, .Url = std::string(words[1])};
    text.remove_prefix(std::min(lineEnd + 1, text.size()));
    // Stops at the empty line or at the end of the text. Each pass removes at least one character,
    // so it ends.
    while (!text.empty() && text.front() != '\n') {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // Only the first colon splits, so "Host: a:1" gives "Host" and "a:1". A line without a
        // colon is skipped.
        if (const size_t colon = line.find(':'); colon != line.npos)
            request.Headers.Set(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    // What is left starts with the break of the empty line; the body is all that follows it, line
    // breaks included.
    if (!text.empty())
        text.remove_prefix(1);
    request.Body = text;
    return request;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    static Server server;
    const fuzz::Input input(data, size);
    const std::string text = server.WithTokens(input.Text);

    // Multiples of 4 go to the socket, and of those the multiples of 8 log in first: 8 is
    // authorized, 4 is not, and 5 is an HTTP request.
    if (input.Choice % 4 == 0) {
        // A socket, opened as the game opens it.
        SilentPeer peer;
        server.StandIn.SocketOpened(peer);
        if (input.Choice % 8 == 0)
            server.StandIn.SocketReceived(peer,
                                          json{{"event", "auth"}, {"payload", {{"token", server.GameToken}}}}.dump());
        for (const std::string_view message : Split(text, '\n'))
            server.StandIn.SocketReceived(peer, std::string(message));
        // The peer lives on this stack frame and the server outlives it, so the socket is closed
        // before returning.
        server.StandIn.SocketClosed(peer);
        return 0;
    }

    const std::optional<HttpRequest> request = ReadRequest(text);
    if (!request)
        return 0;
    static const std::set<int> listed = {101, 200, 303, 304, 400, 401, 403, 404, 405, 409, 413, 426};
    const HttpResponse reply = server.StandIn.Handle(*request).Response;
    if (!listed.contains(reply.Status)) {
        fmt::print(stderr, "{} {}: {} {}\n", ToString(request->Method), request->Url, reply.Status, reply.Body);
        fuzz::Require(false, "the stand-in answers with a listed status");
    }
    return 0;
}
