#include "standin/direct_network.h"

#include "engine/base/error.h"
#include "engine/net/safety.h"
#include "engine/net/socket_link.h"
#include "engine/platform/clock.h"
#include "standin/socket_peer.h"
#include "standin/stand_in.h"

namespace tillside {
namespace {

// A request to the stand-in, which is made at the first poll and answered when the clock says so.
class RoundTrip {
public:
    using Approval = Url (*)(const HttpRequest&);

    RoundTrip(HttpRequest request, Approval approve, double patienceSeconds)
        : _request(std::move(request)), _approve(approve), _patienceSeconds(patienceSeconds) {}

    // Whether the response is there.
    bool Poll(StandIn& standIn, double now) {
        if (!_due)
            _due = now + Ask(standIn);
        return now >= *_due;
    }

    HttpResponse TakeResponse() { return std::move(_response); }

private:
    // Gives the seconds that the response takes.
    double Ask(StandIn& standIn) {
        try {
            const Url url = _approve(_request);
            if (!url.IsLoopback())
                throw Error("Couldn't resolve host name");
            _request.Url = url.Target;
            return Receive(standIn.Handle(_request));
        } catch (const Error& refusal) {
            _response = HttpResponse::Failure(refusal.what());
            return 0;
        }
    }

    double Receive(StandInReply reply) {
        // A timeout is reported only when the patience has run out: with a patience of 10 and a
        // delay of 15, the failure is due after 10 seconds. A delay of exactly 10 is still in
        // time.
        if (reply.How == StandInReply::Delivery::Never || reply.DelaySeconds > _patienceSeconds) {
            _response = HttpResponse::Failure("Request timeout");
            return _patienceSeconds;
        }
        const bool cut = reply.How == StandInReply::Delivery::Cut;
        _response = cut ? HttpResponse::Failure("Transferred a partial file") : std::move(reply.Response);
        // HTTP gives the response to a HEAD request no body.
        if (_request.Method == HttpMethod::Head)
            _response.Body.clear();
        return reply.DelaySeconds;
    }

    HttpRequest _request;
    Approval _approve;
    double _patienceSeconds;
    std::optional<double> _due;
    HttpResponse _response;
};

} // namespace

struct DirectNetwork::Exchange {
    RoundTrip Trip;
    TaskSource<HttpResponse> Source;
};

// Both ends of one socket.
class DirectNetwork::Connection final : public SocketLink, private ISocketPeer {
public:
    Connection(StandIn& standIn, const std::string& url, double patienceSeconds)
        : _standIn(standIn),
          _opening(
              {.Url = url, .Headers = {{"Upgrade", "websocket"}}},
              [](const HttpRequest& request) { return ApproveWebSocket(request.Url); }, patienceSeconds) {}
    ~Connection() override { _standIn.SocketClosed(*this); }

    void Send(std::string text) override { _outbox.push_back(std::move(text)); }

    void HangUp() override {
        ReportClose(WebSocketCloseCode::Normal);
        _standIn.SocketClosed(*this);
    }

    void Poll(double now) {
        if (IsOpen()) {
            // The outbox is emptied before its texts are delivered, so one that is queued during
            // delivery waits for the next poll.
            for (const std::string& text : std::exchange(_outbox, {}))
                _standIn.SocketReceived(*this, text);
        } else if (!HasEnded() && _opening.Poll(_standIn, now)) {
            OnOpeningAnswered(_opening.TakeResponse());
        }
    }

private:
    void OnOpeningAnswered(const HttpResponse& response) {
        // A connection error keeps its own text, and any other status than 101 counts as a
        // declined handshake.
        if (response.Status != HttpStatus::SwitchingProtocols) {
            ReportFailure(response.IsConnectionError() ? response.ConnectionError : "The handshake was declined");
            return;
        }
        _standIn.SocketOpened(*this);
        ReportOpen();
    }

    void Push(std::string text) override { ReportMessage(std::move(text)); }
    void Close(WebSocketCloseCode code) override { ReportClose(code); }

    StandIn& _standIn;
    RoundTrip _opening;
    std::vector<std::string> _outbox;
};

DirectNetwork::DirectNetwork(StandIn& standIn, const IClock& clock, NetworkTimeouts timeouts)
    : _standIn(standIn), _clock(clock), _timeouts(timeouts), _sockets(std::make_unique<SocketLinks>()) {}

DirectNetwork::~DirectNetwork() = default;

Task<HttpResponse> DirectNetwork::Send(HttpRequest request) {
    RoundTrip trip(std::move(request), ApproveRequest, _timeouts.StallSeconds);
    return _exchanges.emplace_back(std::make_unique<Exchange>(std::move(trip)))->Source.GetTask();
}

std::unique_ptr<WebSocket> DirectNetwork::OpenWebSocket(const std::string& url) {
    return _sockets->Adopt(std::make_shared<Connection>(_standIn, url, _timeouts.ConnectSeconds));
}

void DirectNetwork::Poll() {
    PollExchanges();
    // OpenWebSocket is the one place that adds links, and it adds a Connection, which makes the
    // cast valid.
    for (const auto& link : _sockets->GetAll())
        static_cast<Connection&>(*link).Poll(_clock.MonotonicSeconds());
    _sockets->Dispatch();
}

void DirectNetwork::PollExchanges() {
    // Whoever hears of a response may send the next request, so the answered ones leave the list first.
    std::vector<std::unique_ptr<Exchange>> answered;
    for (auto& exchange : _exchanges) {
        if (exchange->Trip.Poll(_standIn, _clock.MonotonicSeconds()))
            answered.push_back(std::move(exchange));
    }
    // Moving an answered exchange out has left a null pointer in its place.
    std::erase(_exchanges, nullptr);
    for (const auto& exchange : answered)
        exchange->Source.Complete(exchange->Trip.TakeResponse());
}

} // namespace tillside
