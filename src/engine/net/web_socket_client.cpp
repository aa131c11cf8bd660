#include "engine/net/web_socket_client.h"

#include "engine/net/safety.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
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

constexpr std::size_t MaxMessageBytes = std::size_t{1} << 20;

Duration Seconds(double seconds) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
}

std::string WithoutBrackets(const std::string& host) {
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

// The bytes under a WebSocket: TCP, with or without TLS. One type for both halves the code that Beast generates.
class Wire {
public:
    using executor_type = Tcp::socket::executor_type;
    using Done = std::function<void(ErrorCode)>;

    explicit Wire(asio::io_context& io) : _socket(io) {}

    // Prepares TLS that accepts only a trusted certificate made out to `host`.
    void RequireTls(const std::string& host, const std::string& trustedCertificates) {
        asio::ssl::context context(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
        context.set_verify_mode(asio::ssl::verify_peer);
        if (trustedCertificates.empty())
            context.set_default_verify_paths();
        else
            context.load_verify_file(trustedCertificates);

        SSL* tls = _tls.emplace(_socket, context).native_handle();
        const bool isNumeric = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), host.c_str()) == 1;
        if (!isNumeric && (SSL_set1_host(tls, host.c_str()) != 1 || SSL_set_tlsext_host_name(tls, host.c_str()) != 1))
            throw std::runtime_error("The host name cannot be verified");
    }

    void ShakeHands(Done done) {
        if (_tls)
            _tls->async_handshake(asio::ssl::stream_base::client, std::move(done));
        else
            done({});
    }

    // What Beast asks of a stream, under its names.
    // NOLINTBEGIN(readability-identifier-naming)
    executor_type get_executor() { return _socket.get_executor(); }
    Tcp::socket& next_layer() { return _socket; }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        const auto first = FirstOf<asio::mutable_buffer>(buffers);
        Use([&](auto& stream) { stream.async_read_some(first, Erased(std::forward<Handler>(handler))); });
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        const auto first = FirstOf<asio::const_buffer>(buffers);
        Use([&](auto& stream) { stream.async_write_some(first, Erased(std::forward<Handler>(handler))); });
    }

    // The close frames have been exchanged by now, so nothing can be lost by just closing.
    template <class Handler>
    friend void async_teardown(beast::role_type /*role*/, Wire& wire, Handler&& handler) {
        beast::close_socket(wire._socket);
        asio::post(wire.get_executor(), beast::bind_front_handler(std::forward<Handler>(handler), ErrorCode()));
    }
    // NOLINTEND(readability-identifier-naming)

private:
    template <class Operation>
    void Use(Operation operation) {
        if (_tls)
            operation(*_tls);
        else
            operation(_socket);
    }

    template <class Buffer, class Buffers>
    static Buffer FirstOf(const Buffers& buffers) {
        for (auto at = asio::buffer_sequence_begin(buffers); at != asio::buffer_sequence_end(buffers); ++at) {
            if (const Buffer buffer(*at); buffer.size() > 0)
                return buffer;
        }
        return {};
    }

    // Beast's handlers can only be moved, and std::function wants to copy.
    template <class Handler>
    static std::function<void(ErrorCode, std::size_t)> Erased(Handler handler) {
        return [shared = std::make_shared<Handler>(std::move(handler))](ErrorCode failure, std::size_t count) {
            (*shared)(failure, count);
        };
    }

    Tcp::socket _socket;
    std::optional<asio::ssl::stream<Tcp::socket&>> _tls;
};

// One connection, from the name look-up to the close. Each operation under way keeps it alive.
class Connection final : public SocketLink, public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& io, NetworkTimeouts timeouts)
        : _timeouts(timeouts), _resolver(io), _deadline(io), _stream(io) {}

    void Start(const std::string& address, const std::string& trustedCertificates) {
        try {
            _url = ApproveWebSocket(address);
            if (_url.IsEncrypted())
                _stream.next_layer().RequireTls(WithoutBrackets(_url.Host), trustedCertificates);
        } catch (const std::exception& refusal) {
            ReportFailure(refusal.what());
            return;
        }
        WatchDeadline();
        Resolve();
    }

    void Send(std::string text) override {
        _outbox.push_back(std::move(text));
        if (_outbox.size() == 1)
            WriteNext();
    }

    void HangUp() override {
        if (IsOpen())
            _stream.async_close(websocket::close_code::normal, Then([] {}));
        else
            Abort("Cancelled");
    }

private:
    // A completion handler that goes on with `next`, unless the operation failed or the connection has ended.
    std::function<void(ErrorCode)> Then(std::function<void()> next) {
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
            if (!cancelled && !IsOpen())
                Abort("Connection timeout");
        });
    }

    void Resolve() {
        _resolver.async_resolve(
            WithoutBrackets(_url.Host), std::to_string(_url.Port), Tcp::resolver::numeric_service,
            [this, self = shared_from_this()](ErrorCode failure, Tcp::resolver::results_type found) {
                Then([&] { Connect(found); })(failure);
            });
    }

    void Connect(const Tcp::resolver::results_type& endpoints) {
        const auto secure = Then([this] {
            // A message goes out as a frame's head and then its body, and the body would wait for the head's
            // acknowledgement, which the other side delays by some 40 ms.
            ErrorCode ignored;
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
        _stream.read_message_max(MaxMessageBytes);
        _stream.async_handshake(fmt::format("{}:{}", _url.Host, _url.Port), _url.Target, Then([this] {
                                    _deadline.cancel();
                                    ReportOpen();
                                    ReadNext();
                                }));
    }

    void ReadNext() {
        const auto done = Then([this] {
            ReportMessage(beast::buffers_to_string(_inbox.data()));
            _inbox.clear();
            ReadNext();
        });
        _stream.async_read(_inbox, [done](ErrorCode failure, std::size_t) { done(failure); });
    }

    // A write fails only when the connection does, and the read tells how it ended.
    void WriteNext() {
        _stream.async_write(asio::buffer(_outbox.front()),
                            [this, self = shared_from_this()](ErrorCode failure, std::size_t) {
                                _outbox.pop_front();
                                if (!failure && !_outbox.empty())
                                    WriteNext();
                            });
    }

    void Abort(std::string reason) {
        ReportFailure(std::move(reason));
        _resolver.cancel();
        _deadline.cancel();
        beast::close_socket(beast::get_lowest_layer(_stream));
    }

    WebSocketCloseCode GetCloseCode() const {
        const auto code = _stream.reason().code;
        return code == websocket::close_code::none ? WebSocketCloseCode::NoStatus : WebSocketCloseCode{code};
    }

    NetworkTimeouts _timeouts;
    Url _url;
    Tcp::resolver _resolver;
    asio::steady_timer _deadline;
    websocket::stream<Wire, /*deflateSupported=*/false> _stream;
    beast::flat_buffer _inbox;
    std::deque<std::string> _outbox;
};

} // namespace

WebSocketClient::WebSocketClient(NetworkOptions options)
    : _options(std::move(options)), _io(std::make_unique<asio::io_context>()) {}

WebSocketClient::~WebSocketClient() = default;

std::unique_ptr<WebSocket> WebSocketClient::Open(const std::string& address) {
    const auto connection = std::make_shared<Connection>(*_io, _options.Timeouts);
    connection->Start(address, _options.TrustedCertificates);
    return _links.Adopt(connection);
}

void WebSocketClient::Poll() {
    // The context stops whenever it runs out of work.
    _io->restart();
    _io->poll();
    _links.Dispatch();
}

void WebSocketClient::MoveAlongUntil(std::chrono::steady_clock::time_point until) {
    _io->restart();
    _io->poll();
    _io->run_until(until);
}

} // namespace tillside
