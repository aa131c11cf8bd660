/*
 * Queues what a transport reports and raises it later as events on the owner's socket. The state
 * changes as soon as something is reported, while the events wait for Dispatch and keep their
 * order. SocketLinks shares ownership of each link, and the socket refers back to it only weakly.
 */
#include "engine/net/socket_link.h"

namespace tillside {

void SocketLink::ReportOpen() {
    _state = State::Open;
    _reports.emplace_back(Opened{});
}

void SocketLink::ReportMessage(std::string text) {
    if (IsOpen())
        _reports.emplace_back(Message{std::move(text)});
}

void SocketLink::ReportFailure(std::string reason) {
    // The reason reaches the owner only if the connection never opened, since OnClose carries just
    // a code.
    if (IsOpen())
        End(WebSocketCloseCode::Abnormal);
    else
        End(Failure{std::move(reason)});
}

void SocketLink::ReportClose(WebSocketCloseCode code) {
    End(code);
}

void SocketLink::End(Report report) {
    // Messages queued before the end stay queued and are raised ahead of it.
    if (std::exchange(_state, State::Ended) != State::Ended)
        _reports.push_back(std::move(report));
}

void SocketLink::Dispatch() {
    // A listener may destroy the socket, so the handle is checked again before each report.
    while (_socket && !_reports.empty()) {
        // Taken off the queue first, so the report outlives whatever its listener does to the
        // queue.
        const Report report = std::move(_reports.front());
        _reports.pop_front();
        if (const auto* message = std::get_if<Message>(&report))
            _socket->OnMessage(message->Text);
        else if (const auto* failure = std::get_if<Failure>(&report))
            _socket->OnError(failure->Reason);
        else if (const auto* code = std::get_if<WebSocketCloseCode>(&report))
            _socket->OnClose(*code);
        else
            _socket->OnOpen();
    }
}

class SocketLinks::Socket final : public WebSocket {
public:
    explicit Socket(std::weak_ptr<SocketLink> link) : _link(std::move(link)) {}

    ~Socket() override {
        if (const auto link = _link.lock())
            link->HangUp();
    }

    void Send(std::string text) override {
        if (const auto link = _link.lock(); link && link->IsOpen())
            link->Send(std::move(text));
    }

private:
    std::weak_ptr<SocketLink> _link;
};

std::unique_ptr<WebSocket> SocketLinks::Adopt(std::shared_ptr<SocketLink> link) {
    auto socket = std::make_unique<Socket>(link);
    link->_socket = socket.get();
    _links.push_back(std::move(link));
    return socket;
}

// Goes by index because a socket adopted by a listener can reallocate the list.
void SocketLinks::Dispatch() {
    // A listener may open another socket; that one waits for the next dispatch.
    for (std::size_t index = 0, count = _links.size(); index < count; ++index)
        _links[index]->Dispatch();
    // An ended link stays listed until its owner destroys the socket.
    std::erase_if(_links, [](const auto& link) { return !link->_socket; });
}

} // namespace tillside
