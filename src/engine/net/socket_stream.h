#pragma once

#include "engine/net/tls_library.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/core/stream_traits.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace tillside {

// The bytes under a WebSocket or an HTTP exchange: TCP, with or without TLS. One type for both halves the code that
// Beast generates.
class SocketStream {
public:
    using Tcp = boost::asio::ip::tcp;
    using ErrorCode = boost::beast::error_code;
    using executor_type = Tcp::socket::executor_type;
    using Done = std::function<void(ErrorCode)>;

    explicit SocketStream(boost::asio::io_context& io) : _socket(io) {}

    // Prepares TLS that accepts only a trusted certificate made out to `host`.
    void RequireTls(const std::string& host, const std::string& trustedCertificates) {
        if (const std::string& missing = OpenTlsLibrary(); !missing.empty())
            throw std::runtime_error(missing);
        namespace ssl = boost::asio::ssl;
        ssl::context context(ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
        context.set_verify_mode(ssl::verify_peer);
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
            _tls->async_handshake(boost::asio::ssl::stream_base::client, std::move(done));
        else
            done({});
    }

    // The bytes read and written so far, TLS's own included.
    std::size_t GetBytesMoved() const { return *_bytesMoved; }

    // What Beast asks of a stream, under its names.
    // NOLINTBEGIN(readability-identifier-naming)
    executor_type get_executor() { return _socket.get_executor(); }
    Tcp::socket& next_layer() { return _socket; }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        const auto first = FirstOf<boost::asio::mutable_buffer>(buffers);
        Use([&](auto& stream) { stream.async_read_some(first, Erased(std::forward<Handler>(handler))); });
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        const auto first = FirstOf<boost::asio::const_buffer>(buffers);
        Use([&](auto& stream) { stream.async_write_some(first, Erased(std::forward<Handler>(handler))); });
    }

    // The close frames have been exchanged by now, so nothing can be lost by just closing.
    template <class Handler>
    friend void async_teardown(boost::beast::role_type /*role*/, SocketStream& stream, Handler&& handler) {
        boost::beast::close_socket(stream._socket);
        boost::asio::post(stream.get_executor(),
                          boost::beast::bind_front_handler(std::forward<Handler>(handler), ErrorCode()));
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
        for (auto at = boost::asio::buffer_sequence_begin(buffers); at != boost::asio::buffer_sequence_end(buffers);
             ++at) {
            if (const Buffer buffer(*at); buffer.size() > 0)
                return buffer;
        }
        return {};
    }

    // Beast's handlers can only be moved, and std::function wants to copy.
    template <class Handler>
    std::function<void(ErrorCode, std::size_t)> Erased(Handler handler) {
        return [shared = std::make_shared<Handler>(std::move(handler)), moved = _bytesMoved](ErrorCode failure,
                                                                                             std::size_t count) {
            *moved += count;
            (*shared)(failure, count);
        };
    }

    Tcp::socket _socket;
    std::optional<boost::asio::ssl::stream<Tcp::socket&>> _tls;
    // Shared with the operations under way, which may end after the wire.
    std::shared_ptr<std::size_t> _bytesMoved = std::make_shared<std::size_t>(0);
};

} // namespace tillside
