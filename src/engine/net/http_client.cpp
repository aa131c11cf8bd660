#include "engine/net/http_client.h"

#include "engine/base/error.h"
#include "engine/net/safety.h"
#include "engine/net/socket_stream.h"
#include "engine/platform/clock.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>
#include <limits>

namespace tillside {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

constexpr int MaxRedirects = 5;
constexpr std::size_t MaxBodyBytes = std::size_t{256} << 20;
constexpr std::uint32_t MaxHeaderBytes = 100 << 10;
constexpr unsigned HttpVersion = 11;

// One request to one address, on a connection of its own: a redirect is another attempt. Each operation under way
// keeps it alive, so it may be let go of at any time.
class Attempt final : public std::enable_shared_from_this<Attempt> {
public:
    Attempt(asio::io_context& io, const HttpRequest& request, Url url)
        : _url(std::move(url)), _resolver(io), _stream(io) {
        _request.version(HttpVersion);
        _request.method_string(ToString(request.Method));
        _request.target(_url.Target);
        const bool isDefaultPort = _url.Port == (_url.IsEncrypted() ? 443 : 80);
        _request.set(http::field::host, isDefaultPort ? _url.Host : fmt::format("{}:{}", _url.Host, _url.Port));
        for (const auto& [name, value] : request.Headers)
            _request.set(name, value);
        // Each attempt has a connection of its own, so the server need not keep it open for another.
        _request.set(http::field::connection, "close");
        if (request.Method != HttpMethod::Get && request.Method != HttpMethod::Head &&
            (request.Method != HttpMethod::Delete || !request.Body.empty())) {
            _request.body() = request.Body;
            _request.content_length(request.Body.size());
        }
        NewParser();
    }

    void Start(const std::string& trustedCertificates) {
        try {
            if (_url.IsEncrypted())
                _stream.RequireTls(_url.GetBareHost(), trustedCertificates);
        } catch (const std::exception& refusal) {
            Fail(refusal.what());
            return;
        }
        // A name look-up runs on a thread of its own and can't be called off, so it doesn't keep the attempt alive:
        // one that is given up goes at once.
        _resolver.async_resolve(_url.GetBareHost(), std::to_string(_url.Port), Tcp::resolver::numeric_service,
                                [weak = weak_from_this()](ErrorCode failure, Tcp::resolver::results_type found) {
                                    if (const std::shared_ptr<Attempt> self = weak.lock())
                                        self->Then([&] { self->Connect(found); })(failure);
                                });
    }

    const Url& GetUrl() const { return _url; }
    bool IsConnected() const { return _isConnected; }
    std::size_t GetBytesMoved() const { return _stream.GetBytesMoved(); }
    // Empty while it is under way.
    const std::optional<HttpResponse>& GetResponse() const { return _response; }
    HttpResponse TakeResponse() { return std::move(*_response); }

    void Fail(std::string reason) {
        if (_response)
            return;
        _response = HttpResponse::Failure(std::move(reason));
        Close();
    }

private:
    // A completion handler that goes on with `next`, unless the operation failed or the attempt has ended.
    std::function<void(ErrorCode)> Then(std::function<void()> next) {
        return [this, self = shared_from_this(), next = std::move(next)](ErrorCode failure) {
            if (_response)
                return;
            if (failure)
                Fail(failure.message());
            else
                next();
        };
    }

    void Connect(const Tcp::resolver::results_type& endpoints) {
        const auto secure = Then([this] {
            ErrorCode ignored;
            _stream.next_layer().set_option(Tcp::no_delay(true), ignored);
            _stream.ShakeHands(Then([this] {
                _isConnected = true;
                Write();
            }));
        });
        asio::async_connect(_stream.next_layer(), endpoints,
                            [secure](ErrorCode failure, const Tcp::endpoint&) { secure(failure); });
    }

    void Write() {
        const auto read = Then([this] { Read(); });
        http::async_write(_stream, _request, [read](ErrorCode failure, std::size_t) { read(failure); });
    }

    void Read() {
        const auto finish = Then([this] {
            // An interim answer, such as 100 Continue, comes before the real one.
            if (_parser->get().result_int() < HttpStatus::Ok) {
                NewParser();
                Read();
            } else {
                Finish();
            }
        });
        http::async_read(_stream, _buffer, *_parser, [finish](ErrorCode failure, std::size_t) { finish(failure); });
    }

    void NewParser() {
        _parser.emplace();
        _parser->body_limit(MaxBodyBytes);
        _parser->header_limit(MaxHeaderBytes);
        // The answer to HEAD announces a body that never comes.
        _parser->skip(_request.method() == http::verb::head);
    }

    void Finish() {
        auto& message = _parser->get();
        HttpResponse response{.Status = static_cast<int>(message.result_int()), .Body = std::move(message.body())};
        for (const auto& field : message)
            response.Headers.Set(std::string(field.name_string()), std::string(field.value()));
        _response = std::move(response);
        Close();
    }

    void Close() {
        _resolver.cancel();
        beast::close_socket(_stream.next_layer());
    }

    Url _url;
    Tcp::resolver _resolver;
    SocketStream _stream;
    http::request<http::string_body> _request;
    beast::flat_buffer _buffer;
    std::optional<http::response_parser<http::string_body>> _parser;
    bool _isConnected = false;
    std::optional<HttpResponse> _response;
};

// Redirects are followed here, so that every hop meets the same rules as the first.
HttpRequest Redirected(HttpRequest request, const Url& from, const std::string& location, int status) {
    request.Url = from.Resolve(location);
    const Url to = ApproveRequest(request);
    if (from.IsEncrypted() && !to.IsEncrypted())
        throw Error("A redirect leads from https to plain http");
    if (!from.HasSameOrigin(to))
        request.Headers.Remove("Authorization");
    // Any other status keeps the method: an upload that turned into a GET would succeed without storing anything.
    if (status == HttpStatus::SeeOther && request.Method != HttpMethod::Head) {
        request.Method = HttpMethod::Get;
        request.Body.clear();
    }
    return request;
}

bool IsRedirect(int status) {
    constexpr int FirstRedirect = 300;
    constexpr int LastRedirect = 399;
    return status >= FirstRedirect && status <= LastRedirect;
}

} // namespace

// A request on its way to a response, through any redirects.
class HttpClient::Transfer {
public:
    Transfer(asio::io_context& io, HttpRequest request, const NetworkOptions& options)
        : _io(io), _request(std::move(request)), _options(options) {
        Guarded([&] { Start(); });
    }

    Task<HttpResponse> GetTask() const { return _source.GetTask(); }
    bool IsFinished() const { return !_attempt; }

    // Goes on to the next hop, or finishes, once the attempt under way has ended; gives up on one that stalled.
    void Advance() {
        if (IsFinished())
            return;
        if (_attempt->GetResponse()) {
            Guarded([&] { OnAttemptEnded(); });
            return;
        }
        const double now = _clock.MonotonicSeconds();
        if (!_attempt->IsConnected()) {
            if (now - _started > _options.Timeouts.ConnectSeconds)
                Finish(HttpResponse::Failure("Connection timeout"));
            return;
        }
        // From the connection on, only a transfer that moves no byte for a while is given up.
        if (const std::size_t moved = _attempt->GetBytesMoved(); std::exchange(_bytesMoved, moved) != moved)
            _lastMoved = now;
        else if (now - _lastMoved > _options.Timeouts.StallSeconds)
            Finish(HttpResponse::Failure("Request timeout"));
    }

    void Deliver() { _source.Complete(std::move(_response)); }

private:
    template <class Step>
    void Guarded(Step step) {
        try {
            step();
        } catch (const Error& failure) {
            Finish(HttpResponse::Failure(failure.what()));
        }
    }

    void Start() {
        _attempt = std::make_shared<Attempt>(_io, _request, ApproveRequest(_request));
        _attempt->Start(_options.TrustedCertificates);
        _started = _clock.MonotonicSeconds();
        _bytesMoved = std::numeric_limits<std::size_t>::max();
    }

    void OnAttemptEnded() {
        HttpResponse response = _attempt->TakeResponse();
        const std::optional<std::string> location = response.Headers.Find("Location");
        if (!response.IsConnectionError() && IsRedirect(response.Status) && location)
            Follow(*location, response.Status);
        else
            Finish(std::move(response));
    }

    void Follow(const std::string& location, int status) {
        if (++_redirects > MaxRedirects)
            throw Error("Too many redirects");
        _request = Redirected(std::move(_request), _attempt->GetUrl(), location, status);
        Start();
        // A redirect on this machine may be answered within the same look.
        Advance();
    }

    void Finish(HttpResponse response) {
        if (_attempt)
            _attempt->Fail("Given up");
        _attempt.reset();
        _response = std::move(response);
    }

    asio::io_context& _io;
    HttpRequest _request;
    const NetworkOptions& _options;
    std::shared_ptr<Attempt> _attempt;
    int _redirects = 0;

    SystemClock _clock;
    double _started = 0;
    std::size_t _bytesMoved = 0;
    double _lastMoved = 0;

    HttpResponse _response;
    TaskSource<HttpResponse> _source;
};

HttpClient::HttpClient(NetworkOptions options)
    : _options(std::move(options)), _io(std::make_unique<asio::io_context>()) {}

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    return _transfers.emplace_back(std::make_unique<Transfer>(*_io, std::move(request), _options))->GetTask();
}

void HttpClient::Poll() {
    if (_transfers.empty())
        return;
    AdvanceTransfers();
    DeliverResponses();
}

bool HttpClient::IsMoving() const {
    return std::ranges::any_of(_transfers, [](const auto& transfer) { return !transfer->IsFinished(); });
}

void HttpClient::MoveAlongUntil(std::chrono::steady_clock::time_point until) {
    while (IsMoving() && std::chrono::steady_clock::now() < until) {
        _io->restart();
        _io->run_one_until(until);
        AdvanceTransfers();
    }
}

void HttpClient::AdvanceTransfers() {
    // The context stops whenever it runs out of work.
    _io->restart();
    _io->poll();
    for (const auto& transfer : _transfers)
        transfer->Advance();
}

void HttpClient::DeliverResponses() {
    // Whoever hears of a response may send the next request, so the finished ones leave the list first.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : _transfers) {
        if (transfer->IsFinished())
            finished.push_back(std::move(transfer));
    }
    std::erase(_transfers, nullptr);
    for (const auto& transfer : finished)
        transfer->Deliver();
}

} // namespace tillside
