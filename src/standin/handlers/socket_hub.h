#pragma once

#include "standin/socket_peer.h"

#include <vector>

namespace tillside {

class Accounts;

// The open sockets, and whose they are.
class SocketHub {
public:
    explicit SocketHub(Accounts& accounts) : _accounts(accounts) {}

    void Add(ISocketPeer& peer);
    void Remove(ISocketPeer& peer);
    void CloseAll();

    // The answer to a message, if it has one.
    std::optional<std::string> Receive(ISocketPeer& peer, const std::string& text);
    // Tells each socket whose token a newer login has ended.
    void NotifyReplaced();

private:
    struct Member {
        ISocketPeer* Peer;
        // Empty unless the socket is authorised.
        std::string Token;
    };

    Accounts& _accounts;
    std::vector<Member> _members;
};

} // namespace tillside
