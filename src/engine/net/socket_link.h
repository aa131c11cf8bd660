#pragma once

#include "engine/net/network.h"

#include <deque>
#include <variant>
#include <vector>

namespace tillside {

// A transport's half of a WebSocket. It reports whenever it likes; the owner hears of it at the next dispatch.
class SocketLink {
public:
    virtual ~SocketLink() = default;

    // Called only while the connection is open.
    virtual void Send(std::string text) = 0;
    // The owner has let go of the socket.
    virtual void HangUp() = 0;

protected:
    bool IsOpen() const { return _state == State::Open; }
    bool HasEnded() const { return _state == State::Ended; }

    void ReportOpen();
    void ReportMessage(std::string text);
    // Only the first end counts. A failure of an open connection is an abnormal close.
    void ReportFailure(std::string reason);
    void ReportClose(WebSocketCloseCode code);

private:
    friend class SocketLinks;

    enum class State { Connecting, Open, Ended };
    struct Opened {};
    struct Message {
        std::string Text;
    };
    struct Failure {
        std::string Reason;
    };
    using Report = std::variant<Opened, Message, Failure, WebSocketCloseCode>;

    void End(Report report);
    void Dispatch();

    State _state = State::Connecting;
    std::deque<Report> _reports;
    Handle<WebSocket> _socket;
};

// The live links of one network. Their sockets may outlive it, and then do nothing.
class SocketLinks {
public:
    std::unique_ptr<WebSocket> Adopt(std::shared_ptr<SocketLink> link);
    // Raises what has been reported, and forgets the links that nobody holds.
    void Dispatch();

    const std::vector<std::shared_ptr<SocketLink>>& GetAll() const { return _links; }

private:
    class Socket;

    std::vector<std::shared_ptr<SocketLink>> _links;
};

} // namespace tillside
