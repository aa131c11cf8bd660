#include "standin/loopback_server.h"

#include "engine/base/error.h"
#include "engine/base/scope_exit.h"
#include "standin/handlers/call.h"
#include "standin/socket_peer.h"
#include "standin/stand_in.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <thread>

namespace tillside {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using Tcp = asio::ip::tcp;
using WireRequest = http::request<http::string_body>;

// Beast fails the read of a longer WebSocket message, which ends that connection. DiscardInput
// also reads in pieces of up to this size.
constexpr std::size_t MaxMessageBytes = 65'536;
// Without a pause, an accept that keeps failing, as when descriptors run out, would keep the
// thread spinning.
constexpr double AcceptRetrySeconds = 0.1;

// Suspends only the coroutine that awaits it; the thread serves the other connections meanwhile.
awaitable<void> Wait(double seconds) {
    asio::steady_timer timer(co_await asio::this_coro::executor);
    timer.expires_after(
        std::chrono::duration_cast<asio::steady_timer::duration>(std::chrono::duration<double>(seconds)));
    co_await timer.async_wait(use_awaitable);
}

// Moves the body out of wire. The headers stay, and Answer still needs them for the upgrade and
// for keep_alive.
HttpRequest FromWire(HttpMethod method, WireRequest& wire) {
    HttpRequest request{.Method = method, .Url = std::string(wire.target()), .Body = std::move(wire.body())};
    for (const auto& field : wire)
        request.Headers.Set(std::string(field.name_string()), std::string(field.value()));
    return request;
}

std::string ToWire(const StandInReply& reply, bool headOnly) {
    const HttpResponse& response = reply.Response;
    const auto reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(response.Status)));
    std::string text = fmt::format("HTTP/1.1 {} {}\r\n", response.Status, std::string(reason));
    for (const auto& [name, value] : response.Headers)
        text += fmt::format("{}: {}\r\n", name, value);
    // A HEAD announces the length of the body that it leaves out. A 304 comes without a body, and
    // a length of 0 would misstate the size of the content.
    if (response.Status != HttpStatus::NotModified)
        text += fmt::format("Content-Length: {}\r\n", response.Body.size());

    const std::string_view body = headOnly ? std::string_view() : response.Body;
    // A cut reply announces its full length but sends half: of 9 bytes the client is promised 9
    // and gets 4.
    if (reply.How != StandInReply::Delivery::Cut)
        return text.append("\r\n").append(body);
    // Without a body to cut, nothing of the answer arrives.
    return body.empty() ? "" : text.append("\r\n").append(body.substr(0, body.size() / 2));
}

// An accepted WebSocket.
class SocketConnection final : public ISocketPeer, public std::enable_shared_from_this<SocketConnection> {
public:
    explicit SocketConnection(Tcp::socket socket) : _stream(std::move(socket)) {}

    awaitable<void> Serve(StandIn& standIn, const WireRequest& upgrade) {
        _stream.read_message_max(MaxMessageBytes);
        // Known to the stand-in before the client can think it open; a close that is asked for meanwhile waits.
        standIn.SocketOpened(*this);
        const ScopeExit leave([&] { standIn.SocketClosed(*this); });
        co_await _stream.async_accept(upgrade, use_awaitable);
        _busy = false;
        Flush();
        // Has no exit of its own: the read throws once the client closes or the connection fails.
        for (beast::flat_buffer message;; message.clear()) {
            co_await _stream.async_read(message, use_awaitable);
            standIn.SocketReceived(*this, beast::buffers_to_string(message.data()));
        }
    }

    void Push(std::string text) override { Queue(std::move(text)); }
    void Close(WebSocketCloseCode code) override { Queue(code); }

private:
    using Outgoing = std::variant<std::string, WebSocketCloseCode>;

    // Posting confines _outbox and _busy to the network thread, so they need no lock. The shared
    // pointer keeps the connection alive until the posted work has run, which requires that it was
    // made by make_shared, as in Answer.
    void Queue(Outgoing item) {
        asio::post(_stream.get_executor(), [self = shared_from_this(), item = std::move(item)] {
            self->_outbox.push_back(item);
            self->Flush();
        });
    }

    void Flush() {
        if (!_busy && !_outbox.empty()) {
            _busy = true;
            asio::co_spawn(_stream.get_executor(), WriteAll(shared_from_this()), asio::detached);
        }
    }

    // After a close or a failure the connection stays busy for good.
    awaitable<void> WriteAll(std::shared_ptr<SocketConnection> /*keepAlive*/) {
        // An item is removed only after its write is done, because the buffer points into it.
        // Adding to the back of a deque leaves that reference valid, so more can be queued
        // meanwhile.
        for (; !_outbox.empty(); _outbox.pop_front()) {
            if (const auto* code = std::get_if<WebSocketCloseCode>(&_outbox.front())) {
                co_await _stream.async_close(static_cast<std::uint16_t>(*code), use_awaitable);
                co_return;
            }
            co_await _stream.async_write(asio::buffer(std::get<std::string>(_outbox.front())), use_awaitable);
        }
        _busy = false;
    }

    websocket::stream<Tcp::socket, /*deflateSupported=*/false> _stream;
    std::deque<Outgoing> _outbox;
    // Set during the handshake and while WriteAll runs, since a stream allows one write at a time.
    // It starts as true because nothing may be sent before the upgrade is accepted.
    bool _busy = true;
};

// One client's requests, in turn. A client that goes away ends it with an exception that nobody needs to hear of.
class HttpConnection {
public:
    static awaitable<void> Serve(StandIn& standIn, Tcp::socket socket) {
        HttpConnection connection(standIn, std::move(socket));
        while (co_await connection.ServeRequest()) {
        }
    }

private:
    HttpConnection(StandIn& standIn, Tcp::socket socket) : _standIn(standIn), _socket(std::move(socket)) {}

    // Says whether another request may follow.
    awaitable<bool> ServeRequest() {
        http::request_parser<http::string_body> parser;
        parser.body_limit(StandIn::MaxRequestBytes);
        beast::error_code failure;
        // Beast checks the announced length against the limit reliably only when the header is read by itself.
        co_await http::async_read_header(_socket, _buffer, parser, asio::redirect_error(use_awaitable, failure));
        if (!failure)
            co_await http::async_read(_socket, _buffer, parser, asio::redirect_error(use_awaitable, failure));

        const std::optional<HttpMethod> method = ParseHttpMethod(std::string(parser.get().method_string()));
        // A client that hangs up between requests reports end_of_stream and gets no reply. An
        // unknown method counts as malformed, and only an answered request can keep the connection
        // open.
        if (failure == http::error::body_limit)
            co_await Refuse(HttpStatus::PayloadTooLarge, "request is too large");
        else if (!failure && method)
            co_return co_await Answer(*method, parser.get());
        else if (failure != http::error::end_of_stream)
            co_await Refuse(HttpStatus::BadRequest, "malformed request");
        co_return false;
    }

    awaitable<bool> Answer(HttpMethod method, WireRequest& wire) {
        // Handle runs on the network thread, so other connections wait while it works. The delay
        // below holds up only this one.
        const StandInReply reply = _standIn.Handle(FromWire(method, wire));
        if (reply.DelaySeconds > 0)
            co_await Wait(reply.DelaySeconds);

        const bool whole = reply.How == StandInReply::Delivery::Whole;
        // Reading on is how the connection notices that the client has given up.
        if (reply.How == StandInReply::Delivery::Never) {
            co_await DiscardInput();
        } else if (whole && reply.Response.Status == HttpStatus::SwitchingProtocols) {
            // The socket moves away for good, so this connection can serve no further request and
            // ends with false below.
            const auto connection = std::make_shared<SocketConnection>(std::move(_socket));
            co_await connection->Serve(_standIn, wire);
        } else {
            co_await Write(ToWire(reply, method == HttpMethod::Head));
            // After a cut reply the client still expects the missing bytes and would take the next
            // reply for them, so the connection must end.
            co_return whole&& wire.keep_alive();
        }
        co_return false;
    }

    awaitable<void> Refuse(int status, std::string code) {
        StandInReply reply{Refusal(status, code).GetResponse()};
        reply.Response.Headers.Set("Connection", "close");
        co_await Write(ToWire(reply, false));
        // Closing over unread input would reset the connection, and the client would never see the refusal.
        _socket.shutdown(Tcp::socket::shutdown_send);
        co_await DiscardInput();
    }

    // The text is taken by value so that it lives in the coroutine until the write is done.
    awaitable<void> Write(std::string text) { co_await asio::async_write(_socket, asio::buffer(text), use_awaitable); }

    // Until the client hangs up.
    awaitable<void> DiscardInput() {
        // The bytes are never committed to _buffer, so it doesn't grow with the input. The loop
        // ends when the read throws.
        for (;;)
            co_await _socket.async_read_some(_buffer.prepare(MaxMessageBytes), use_awaitable);
    }

    StandIn& _standIn;
    Tcp::socket _socket;
    // Kept from one request to the next, since a read may already take in the start of the
    // following one.
    beast::flat_buffer _buffer;
};

} // namespace

class LoopbackServer::Listener {
public:
    Listener(StandIn& standIn, std::uint16_t port) : _acceptor(_io, {asio::ip::address_v4::loopback(), port}) {
        Start(standIn);
    }
    Listener(StandIn& standIn, LoopbackServer::ListeningSocket socket) : _acceptor(_io) {
        // The acceptor owns the descriptor from here on and closes it if the check below throws.
        _acceptor.assign(Tcp::v4(), socket.Descriptor);
        if (!_acceptor.local_endpoint().address().is_loopback())
            throw Error("The socket that was handed down doesn't listen on this machine only");
        Start(standIn);
    }
    // Makes run return; otherwise joining the thread would wait forever.
    ~Listener() { _io.stop(); }

    int GetPort() const { return _port; }

private:
    void Start(StandIn& standIn) {
        // Read back from the socket, since port 0 lets the system pick a free one.
        _port = _acceptor.local_endpoint().port();
        asio::co_spawn(_io, Accept(standIn), asio::detached);
        _thread = std::jthread([this] { _io.run(); });
    }

    awaitable<void> Accept(StandIn& standIn) {
        for (;;) {
            beast::error_code failure;
            Tcp::socket socket = co_await _acceptor.async_accept(asio::redirect_error(use_awaitable, failure));
            if (failure) {
                co_await Wait(AcceptRetrySeconds);
                continue;
            }
            // The last part of a long reply would otherwise wait for the client's acknowledgement of the rest, which
            // a client may hold back for 40 ms.
            socket.set_option(Tcp::no_delay(true), failure);
            asio::co_spawn(_io, HttpConnection::Serve(standIn, std::move(socket)), asio::detached);
        }
    }

    // Destroying it also destroys the suspended coroutines, whose open sockets then call
    // SocketClosed, so the StandIn must outlive the server.
    asio::io_context _io;
    Tcp::acceptor _acceptor;
    int _port = 0;
    // Declared last, so it is joined before the acceptor and _io that it uses are destroyed.
    std::jthread _thread;
};

LoopbackServer::LoopbackServer(StandIn& standIn, int port) {
    // Checked before the cast, which would turn 65536 into 0 and so into a port of the system's
    // choice.
    if (!std::in_range<std::uint16_t>(port))
        throw Error("There is no port {}", port);
    try {
        _listener = std::make_unique<Listener>(standIn, static_cast<std::uint16_t>(port));
    } catch (const boost::system::system_error& failure) {
        throw Error("Cannot listen on port {}: {}", port, failure.code().message());
    }
    _address = fmt::format("http://127.0.0.1:{}", _listener->GetPort());
}

LoopbackServer::LoopbackServer(StandIn& standIn, ListeningSocket socket) {
    try {
        _listener = std::make_unique<Listener>(standIn, socket);
    } catch (const boost::system::system_error& failure) {
        throw Error("Cannot listen on the socket that was handed down: {}", failure.code().message());
    }
    _address = fmt::format("http://127.0.0.1:{}", _listener->GetPort());
}

// Defined here because unique_ptr needs the complete Listener to delete it.
LoopbackServer::~LoopbackServer() = default;

} // namespace tillside
