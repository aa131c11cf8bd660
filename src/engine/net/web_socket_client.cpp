/*
 * Runs WebSocket connections on one io_context, which makes progress only while Poll or
 * MoveAlongUntil is running. A Connection goes through look-up, TCP, TLS if the address asks for
 * it, and the WebSocket handshake, each step starting the next from its completion handler. After
 * that a read is always pending until the connection ends, while writes go out one by one from a
 * queue. What happens is reported to the SocketLink base, and Poll dispatches it after the
 * handlers have run.
 */
#include "engine/net/web_socket_client.h"

#include "engine/net/safety.h"
#include "engine/net/socket_stream.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fmt/core.h>

#include <functional>

namespace tillside {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;
using Duration = std::chrono::steady_clock::duration;

// 1,048,576 bytes. A longer incoming message makes the read fail, which ends the connection.
constexpr std::size_t MaxMessageBytes = std::size_t{1} << 20;

// The cast is explicit because a clock's whole ticks don't take a floating-point duration
// implicitly; fractions of a tick are cut off.
Duration Seconds(double seconds) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
}

// One connection, from the name look-up to the close. Each operation under way keeps it alive.
class Connection final : public SocketLink, public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& io, NetworkTimeouts timeouts)
        : _timeouts(timeouts), _resolver(io), _deadline(io), _stream(io) {}

    // The connection must already be owned by a shared_ptr, since the handlers call
    // shared_from_this. A refused address is reported like any other failure instead of thrown,
    // and no operation is started for it.
    void Start(const std::string& address, const std::string& trustedCertificates) {
        try {
            _url = ApproveWebSocket(address);
            if (_url.IsEncrypted())
                _stream.next_layer().RequireTls(_url.GetBareHost(), trustedCertificates);
        } catch (const std::exception& refusal) {
            ReportFailure(refusal.what());
            return;
        }
        WatchDeadline();
        Resolve();
    }

    void Send(std::string text) override {
        _outbox.push_back(std::move(text));
        // One text in the queue means that no write was under way. Otherwise the running write's
        // handler goes on to this one, as Beast allows a single write at a time.
        if (_outbox.size() == 1)
            WriteNext();
    }

    void HangUp() override {
        // An open connection says goodbye with a close frame. Before that there is no one to say
        // it to, so whatever step is under way is cancelled.
        if (IsOpen())
            _stream.async_close(websocket::close_code::normal, Then([] {}));
        else
            Abort("Cancelled");
    }

private:
    // A completion handler that goes on with `next`, unless the operation failed or the connection has ended.
    std::function<void(ErrorCode)> Then(std::function<void()> next) {
        // A step may have succeeded just before the connection was aborted, with its handler still
        // waiting to run; the check of HasEnded keeps it from starting another.
        return [this, self = shared_from_this(), next = std::move(next)](ErrorCode failure) {
            if (failure == websocket::error::closed)
                ReportClose(GetCloseCode());
            else if (failure)
                Abort(failure.message());
            else if (!HasEnded())
                next();
        };
    }

    void WatchDeadline() {
        _deadline.expires_after(Seconds(_timeouts.ConnectSeconds));
        _deadline.async_wait([this, self = shared_from_this()](ErrorCode cancelled) {
            // Cancelling comes too late for a timer that has already run out and whose handler is
            // queued, so IsOpen is asked as well.
            if (!cancelled && !IsOpen())
                Abort("Connection timeout");
        });
    }

    void Resolve() {
        _resolver.async_resolve(
            _url.GetBareHost(), std::to_string(_url.Port), Tcp::resolver::numeric_service,
            [this, self = shared_from_this()](ErrorCode failure, Tcp::resolver::results_type found) {
                // The handler made here is called at once, so holding `found` by reference is
                // sound.
                Then([&] { Connect(found); })(failure);
            });
    }

    void Connect(const Tcp::resolver::results_type& endpoints) {
        const auto secure = Then([this] {
            // A message goes out as a frame's head and then its body, and the body would wait for the head's
            // acknowledgement, which the other side delays by some 40 ms.
            ErrorCode ignored;
            // Failing to set this costs only speed, so the error is dropped.
            beast::get_lowest_layer(_stream).set_option(Tcp::no_delay(true), ignored);
            _stream.next_layer().ShakeHands(Then([this] { Upgrade(); }));
        });
        asio::async_connect(beast::get_lowest_layer(_stream), endpoints,
                            [secure](ErrorCode failure, const Tcp::endpoint&) { secure(failure); });
    }

    void Upgrade() {
        // A quiet connection is pinged after half of the idle time, and given up if the other half brings no answer.
        _stream.set_option(websocket::stream_base::timeout{.handshake_timeout = Seconds(_timeouts.ConnectSeconds),
                                                           .idle_timeout = Seconds(2 * _timeouts.StallSeconds),
                                                           .keep_alive_pings = true});
        // Has to be set before the first read, as do the timeouts before the handshake that they
        // limit.
        _stream.read_message_max(MaxMessageBytes);
        _stream.async_handshake(fmt::format("{}:{}", _url.Host, _url.Port), _url.Target, Then([this] {
                                    _deadline.cancel();
                                    ReportOpen();
                                    // Reading starts after the opening is reported, so no message
                                    // can come ahead of it.
                                    ReadNext();
                                }));
    }

    void ReadNext() {
        const auto done = Then([this] {
            ReportMessage(beast::buffers_to_string(_inbox.data()));
            // A read appends to the buffer, so without this the next message would begin with the
            // last one.
            _inbox.clear();
            ReadNext();
        });
        _stream.async_read(_inbox, [done](ErrorCode failure, std::size_t) { done(failure); });
    }

    // A write fails only when the connection does, and the read tells how it ended.
    void WriteNext() {
        _stream.async_write(asio::buffer(_outbox.front()),
                            [this, self = shared_from_this()](ErrorCode failure, std::size_t) {
                                // The write refers to the string's own bytes, so the text may
                                // leave the queue only now. Texts that Send appends meanwhile
                                // don't move it, because a deque keeps its elements in place when
                                // it grows at the end.
                                _outbox.pop_front();
                                if (!failure && !_outbox.empty())
                                    WriteNext();
                            });
    }

    void Abort(std::string reason) {
        ReportFailure(std::move(reason));
        _resolver.cancel();
        _deadline.cancel();
        // Closing the TCP socket makes the pending reads and writes complete with an error. Their
        // handlers then let go of the connection, which can be destroyed after the last of them.
        beast::close_socket(beast::get_lowest_layer(_stream));
    }

    WebSocketCloseCode GetCloseCode() const {
        const auto code = _stream.reason().code;
        // A close frame may come without a code, which Beast shows as `none`.
        return code == websocket::close_code::none ? WebSocketCloseCode::NoStatus : WebSocketCloseCode{code};
    }

    NetworkTimeouts _timeouts;
    Url _url;
    Tcp::resolver _resolver;
    asio::steady_timer _deadline;
    websocket::stream<SocketStream, /*deflateSupported=*/false> _stream;
    beast::flat_buffer _inbox;
    std::deque<std::string> _outbox;
};

} // namespace

WebSocketClient::WebSocketClient(NetworkOptions options)
    : _options(std::move(options)), _io(std::make_unique<asio::io_context>()) {}

// Defined here because deleting the io_context needs its full type, which the header only
// declares.
WebSocketClient::~WebSocketClient() = default;

std::unique_ptr<WebSocket> WebSocketClient::Open(const std::string& address) {
    const auto connection = std::make_shared<Connection>(*_io, _options.Timeouts);
    connection->Start(address, _options.TrustedCertificates);
    return _links.Adopt(connection);
}

void WebSocketClient::Poll() {
    // The context stops whenever it runs out of work.
    _io->restart();
    // Runs what is ready without waiting, so a message read in this call is also dispatched in it.
    _io->poll();
    _links.Dispatch();
}

void WebSocketClient::MoveAlongUntil(std::chrono::steady_clock::time_point until) {
    _io->restart();
    // Network passes the current time when it only wants a look at the sockets, and run_until does
    // nothing once its time has passed, so the ready handlers are run here first. If that uses up
    // all the work, the context stops and run_until returns at once instead of waiting.
    _io->poll();
    _io->run_until(until);
}

} // namespace tillside
