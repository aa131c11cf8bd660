#pragma once

#include "engine/net/network.h"

#include <memory>
#include <string>

namespace tillside {

// The game's one WebSocket connection. When it drops it is reopened once; a second loss is final.
class SocketClient final : public Object {
public:
    Event<const std::string&> OnMessageReceived;
    // The connection is lost for good, for the reason given.
    Event<const std::string&> OnConnectionWithServerProblem;

    explicit SocketClient(INetwork& network) : _network(network) {}

    // Replaces the present connection by one to an http or https address. `onOpen` is called on every open, also
    // after a reconnect. The task is done when the new connection has ended.
    Task<> Connect(std::string_view address, Callback<> onOpen);
    // One attempt at the last address; `onOutcome` hears whether it opened.
    Task<> InitiateReconnect(Callback<bool> onOutcome = {});
    // Raises no event, and no reconnect follows.
    void CloseConnection();

    void SendMessage(std::string message);

private:
    void OnWebSocketOpen();
    void OnWebSocketMessage(const std::string& message);
    void OnWebSocketError(const std::string& error);
    void OnWebSocketClosed(WebSocketCloseCode code);

    bool MayReconnect() const { return !_isReconnect && !_isReconnectDelay; }
    void FinishReconnect(bool opened);
    void GiveUp(std::string reason);
    void AllowReconnect() { _isReconnectDelay = false; }

    INetwork& _network;
    std::string _address;
    std::unique_ptr<WebSocket> _webSocket;
    TaskSource<> _ended;
    Callback<> _onOpen;
    Callback<bool> _onReconnectOutcome;
    bool _isReconnect = false;
    bool _isReconnectDelay = false;
};

} // namespace tillside
