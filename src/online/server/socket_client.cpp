/*
 * Keeps one WebSocket open and decides what its loss means. Connect replaces the socket and
 * returns a task that lasts as long as the new one. An error or a close leads to InitiateReconnect
 * or, when MayReconnect says no, to GiveUp, which tells the listeners. _isReconnect stays set from
 * the start of an attempt until FinishReconnect settles it, so an attempt that fails is not itself
 * retried.
 */
#include "online/server/socket_client.h"

#include "core/state/invoke_system.h"
#include "engine/base/log.h"

namespace tillside {
namespace {

constexpr Seconds ReconnectTryDelay{5};

// "http" becomes "ws", and so "https" becomes "wss".
std::string ToSocketAddress(std::string_view address) {
    constexpr std::string_view http = "http";
    // A reconnect passes the stored address, which already begins with "ws" and so comes back
    // unchanged.
    return address.starts_with(http) ? "ws" + std::string(address.substr(http.size())) : std::string(address);
}

} // namespace

Task<> SocketClient::Connect(std::string_view address, Callback<> onOpen) {
    CloseConnection();
    _onOpen = std::move(onOpen);
    _address = ToSocketAddress(address);
    // A fresh source for the new connection. CloseConnection has completed the old one, so whoever
    // awaited the previous connection is released first.
    _ended = {};

    _webSocket = _network.OpenWebSocket(_address);
    _webSocket->OnOpen.Add(this, &SocketClient::OnWebSocketOpen);
    _webSocket->OnMessage.Add(this, &SocketClient::OnWebSocketMessage);
    _webSocket->OnError.Add(this, &SocketClient::OnWebSocketError);
    _webSocket->OnClose.Add(this, &SocketClient::OnWebSocketClosed);
    return _ended.GetTask();
}

Task<> SocketClient::InitiateReconnect(Callback<bool> onOutcome) {
    LogInfo("Reconnecting");
    _isReconnect = true;
    _onReconnectOutcome = std::move(onOutcome);
    co_await Connect(_address, _onOpen);
    InvokeSystem::StartInvoke({this, &SocketClient::AllowReconnect}, ReconnectTryDelay);
}

void SocketClient::CloseConnection() {
    _webSocket.reset();
    _ended.Complete();
}

void SocketClient::SendMessage(std::string message) {
    if (_webSocket)
        _webSocket->Send(std::move(message));
}

void SocketClient::OnWebSocketOpen() {
    LogInfo("WebSocket соединение установлено!");
    FinishReconnect(true);
    _onOpen();
}

void SocketClient::OnWebSocketMessage(const std::string& message) {
    LogInfo("Получено сообщение: {}", message);
    OnMessageReceived(message);
}

void SocketClient::OnWebSocketError(const std::string& error) {
    LogWarning("Ошибка WebSocket: {}", error);
    if (MayReconnect())
        InitiateReconnect();
    else
        GiveUp(error);
}

void SocketClient::OnWebSocketClosed(WebSocketCloseCode code) {
    LogInfo("WebSocket закрыт с кодом: {}", ToString(code));
    if (!MayReconnect()) {
        GiveUp("ConnectionClosed");
        return;
    }
    _isReconnectDelay = true;
    InitiateReconnect();
}

void SocketClient::FinishReconnect(bool opened) {
    // Clears the flag and tells whether an attempt was under way: an ordinary first open reports
    // no outcome, and an attempt reports its own once.
    if (!std::exchange(_isReconnect, false))
        return;
    LogInfo("{}", opened ? "Reconnecting = success" : "Reconnecting = failed");
    _onReconnectOutcome(opened);
}

// The reason is a copy, since the text may belong to the socket that CloseConnection destroys.
// Listeners are told last, when a running attempt has been settled as failed.
void SocketClient::GiveUp(std::string reason) {
    CloseConnection();
    FinishReconnect(false);
    OnConnectionWithServerProblem(reason);
}

} // namespace tillside
