/*
 * Tracks the open sockets and the token that each has shown, so that a socket can be told when its
 * token stops being valid. A socket joins without a token, gains one when Receive accepts its
 * message, and loses it in NotifyReplaced. The list holds plain pointers, so a peer has to be
 * removed before it is destroyed.
 */
#include "standin/handlers/socket_hub.h"

#include "standin/handlers/accounts.h"
#include "standin/handlers/call.h"

#include <nlohmann/json.hpp>

namespace tillside {
namespace {

// The token of an authorisation message; nothing for any other text.
std::optional<std::string> ReadToken(const std::string& text) {
    try {
        const auto message = nlohmann::json::parse(text);
        if (message.at("event").get<std::string>() == "auth")
            return message.at("payload").at("token").get<std::string>();
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string Announcement(const char* event) {
    return ToJsonText({{"event", event}});
}

} // namespace

void SocketHub::Add(ISocketPeer& peer) {
    _members.push_back({.Peer = &peer});
}

void SocketHub::Remove(ISocketPeer& peer) {
    std::erase_if(_members, [&](const Member& member) { return member.Peer == &peer; });
}

void SocketHub::CloseAll() {
    // The list is emptied first, so a peer that calls Remove while it closes can't disturb the
    // loop.
    for (const Member& member : std::exchange(_members, {}))
        member.Peer->Close(WebSocketCloseCode::Away);
}

std::optional<std::string> SocketHub::Receive(ISocketPeer& peer, const std::string& text) {
    const auto member =
        std::find_if(_members.begin(), _members.end(), [&](const Member& each) { return each.Peer == &peer; });
    const std::optional<std::string> token = ReadToken(text);
    // An authorised socket may send other texts, which get no answer; before that, such a text
    // closes the socket.
    if (member == _members.end() || (!token && !member->Token.empty()))
        return std::nullopt;

    const std::optional<Player> player = token ? _accounts.FindByToken(*token, TokenKind::Game) : std::nullopt;
    if (!player || player->Blocked) {
        _members.erase(member);
        peer.Close(WebSocketCloseCode::PolicyViolation);
        return std::nullopt;
    }
    member->Token = *token;
    return Announcement("Authorization complete");
}

void SocketHub::NotifyReplaced() {
    for (Member& member : _members) {
        if (member.Token.empty() || _accounts.FindByToken(member.Token, TokenKind::Game))
            continue;
        // Without a token the socket is skipped next time, so the notice goes out once; it stays
        // open and can authorise again.
        member.Token.clear();
        member.Peer->Push(Announcement("Authorization from another device"));
    }
}

} // namespace tillside
