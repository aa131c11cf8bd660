/*
 * Checks URL parsing, then HTTP and WebSocket traffic against small servers that the tests run on
 * the loopback address. A ScriptedServer answers from its own thread, over TLS if it is given a
 * Certificate, while Fetch and Listen poll a Network on the test's thread until the request or
 * socket has ended. Results and events must appear only in Poll, even when the data arrived
 * earlier. A server takes one connection per scripted reply, so the number and order of replies
 * must match the connections a test causes.
 */
#include "engine/base/scope_exit.h"
#include "engine/net/system_network.h"
#include "engine/net/url.h"
#include "engine/storage/file_descriptor.h"
#include "engine/storage/files.h"
#include "support/engine/poll_until.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <csignal>
#include <mutex>
#include <thread>

namespace tillside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A self-signed certificate, made out to one name, and a TLS server context that presents it.
class Certificate {
public:
    // The context and folder are members, so they exist before this body runs. The context takes
    // its own references to the certificate and key, which is why both can be freed at the end.
    explicit Certificate(const char* name) {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate its own root: a client
        // accepts it only if told to trust this very certificate.
        X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
        // Validity runs from a minute ago to an hour from now, so it has already begun when a
        // client checks it.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        // Signing comes after the name, dates and public key are set, because the signature covers
        // them all.
        X509_sign(certificate, key, EVP_sha256());
        SSL_CTX_use_certificate(GetContext(), certificate);
        SSL_CTX_use_PrivateKey(GetContext(), key);

        // Only the certificate is written out, not the key. A client is pointed at this file to
        // trust the server.
        BIO* file = BIO_new_file(GetPath().c_str(), "w");
        PEM_write_bio_X509(file, certificate);
        BIO_free(file);
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    std::string GetPath() const { return _folder.PathOf("certificate.pem"); }
    SSL_CTX* GetContext() const { return _context.get(); }

private:
    TemporaryFolder _folder;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> _context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
};

// Answers each connection's request with the next of its replies, and notes the request's head.
class ScriptedServer {
public:
    // The address leaves the port at zero, so the kernel picks a free one and getsockname reads it
    // back. The socket is listening before the thread starts, so a client may connect as soon as
    // the constructor returns and wait in the backlog until it is accepted.
    explicit ScriptedServer(std::vector<std::string> replies, const Certificate* certificate = nullptr)
        : _replies(std::move(replies)), _certificate(certificate) {
        // A client may hang up before its reply is written, and the default action of SIGPIPE
        // would then end the whole test process.
        std::signal(SIGPIPE, SIG_IGN);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_listener.Get(), generic, size) != 0 || listen(_listener.Get(), SOMAXCONN) != 0)
            throw Error("Cannot listen");
        getsockname(_listener.Get(), generic, &size);
        _port = ntohs(address.sin_port);
        _thread = std::jthread([this] { Serve(); });
    }
    // Shutting the listener down makes a blocked accept fail, so Serve returns. Without it, the
    // join in the thread's destructor could wait forever.
    ~ScriptedServer() { shutdown(_listener.Get(), SHUT_RDWR); }

    // Uses the name localhost rather than the number, so that a certificate made out to
    // "localhost" can match.
    std::string At(const char* scheme) const { return fmt::format("{}://localhost:{}/", scheme, _port); }
    int GetPort() const { return _port; }
    // Returns a copy made under the lock, as the server's thread may still be adding requests.
    std::vector<std::string> GetRequests() {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

private:
    // Connections are served one after another, and each uses up one reply even if its request
    // never arrives. Once the replies run out, nothing more is accepted.
    void Serve() {
        for (const std::string& reply : _replies) {
            const FileDescriptor client(accept(_listener.Get(), nullptr, nullptr));
            if (!client.IsOpen())
                return;
            // BIO_NOCLOSE leaves the descriptor to client, so it is not closed twice.
            BIO* stream = BIO_new_socket(client.Get(), BIO_NOCLOSE);
            if (_certificate)
                stream = BIO_push(BIO_new_ssl(_certificate->GetContext(), /*client=*/0), stream);
            Answer(stream, reply);
            BIO_free_all(stream);
        }
    }

    // Reads one byte at a time up to the blank line that ends the head, so a request's body is
    // never part of what is noted. If the client leaves or the TLS handshake fails, the read fails
    // and nothing is noted.
    void Answer(BIO* stream, const std::string& reply) {
        std::string request;
        for (char byte = 0; !request.ends_with("\r\n\r\n"); request += byte) {
            if (BIO_read(stream, &byte, 1) != 1)
                return;
        }
        // The request is noted before the reply goes out, so a test that has its response will
        // also find the request.
        const std::scoped_lock lock(_mutex);
        _requests.push_back(request);
        const std::string text = reply.empty() ? AcceptSocket(request) : reply;
        BIO_write(stream, text.data(), static_cast<int>(text.size()));
    }

    // The WebSocket handshake, and one frame that says "hi".
    static std::string AcceptSocket(const std::string& request) {
        const std::string_view header = "Sec-WebSocket-Key: ";
        // A WebSocket key is 16 bytes in base64, which is 24 characters. The protocol has the
        // server append this fixed text, hash the whole with SHA-1 and send the digest back in
        // base64 as proof that it understood.
        const std::string proof =
            request.substr(request.find(header) + header.size(), 24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
        unsigned char digest[SHA_DIGEST_LENGTH];
        // The 20 bytes of a SHA-1 digest become 28 base64 characters plus the terminating zero, 29
        // in all, which fits in 32.
        unsigned char encoded[32];
        SHA1(reinterpret_cast<const unsigned char*>(proof.data()), proof.size(), digest);
        EVP_EncodeBlock(encoded, digest, sizeof digest);
        // After the blank line comes the frame: 0x81 marks a complete text message and 0x02 its
        // length, the two letters of "hi". It goes out in one write with the handshake, so the
        // client must keep what follows the head.
        return fmt::format("HTTP/1.1 101 OK\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
                           "Sec-WebSocket-Accept: {}\r\n\r\n\x81\x02hi",
                           reinterpret_cast<const char*>(encoded));
    }

    std::vector<std::string> _replies;
    // Not owned, and null for a plain connection. It must outlive the server, so tests declare the
    // certificate first.
    const Certificate* _certificate;
    FileDescriptor _listener{socket(AF_INET, SOCK_STREAM, 0)};
    int _port = 0;
    std::mutex _mutex;
    std::vector<std::string> _requests;
    // Declared last so that it is destroyed first: the thread is joined while the listener, the
    // mutex and the lists it uses still exist.
    std::jthread _thread;
};

// Says Connection: close because the server hangs up after each reply, so a further request needs
// a new connection.
const std::string Hello = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 5\r\n\r\nhello";
// An empty reply has the server accept a WebSocket.
const std::string SocketHandshake;

// The empty body and the close send the client to its next address over a new connection. If that
// is the same server, it gets the next scripted reply.
std::string RedirectTo(const std::string& location) {
    return "HTTP/1.1 302 Found\r\nConnection: close\r\nContent-Length: 0\r\nLocation: " + location + "\r\n\r\n";
}

// Each call has a Network of its own, so no connection carries over from an earlier fetch. A
// failure is returned as well, in ConnectionError.
HttpResponse Fetch(HttpRequest request, const NetworkOptions& options = {}) {
    Network network(options);
    const Task<HttpResponse> task = network.Send(std::move(request));
    EXPECT_FALSE(task.IsDone()) << "a result must wait for a poll";
    PollUntil([&] { network.Poll(); }, [&] { return task.IsDone(); });
    return task.GetResult();
}

// What a socket raises from its opening to its end.
std::vector<std::string> Listen(const std::string& url, const NetworkOptions& options = {}) {
    Network network(options);
    const WatchedSocket watched(network, url);
    // The last event is "close: ..." or "error: ...", and only those hold a colon. A scripted
    // message with a colon in it would end the wait too early.
    const auto ended = [&] { return !watched.Events.empty() && watched.Events.back().find(':') != std::string::npos; };
    PollUntil([&] { network.Poll(); }, ended);
    return watched.Events;
}

TEST(Url, OnlyThisMachineIsLoopback) {
    for (const char* url : {"http://localhost:1/", "ws://127.0.0.1", "HTTP://127.8.0.1/a?b", "http://[::1]:80"})
        EXPECT_TRUE(Url::Parse(url).value().IsLoopback()) << url;
    for (const char* url : {"http://127.0.0.1.example.org", "http://localhost.example.org", "http://128.0.0.1"})
        EXPECT_FALSE(Url::Parse(url).value().IsLoopback()) << url;
    for (const char* url :
         {"", "localhost", "file:///etc/passwd", "http://localhost@example.org", "http://localhost/a b"})
        EXPECT_FALSE(Url::Parse(url)) << url;
}

// The host is lowercased, a missing port comes from the scheme, and the fragment is dropped. Dot
// segments are resolved in the path only: /a/./b/../c becomes /a/c, while ?d/../e is kept as it
// stands.
TEST(Url, TakesAnAddressApartAsItGoesOnTheWire) {
    const struct {
        const char* Text;
        const char* Host;
        int Port;
        const char* Target;
    } cases[] = {
        {"wss://Example.ORG", "example.org", 443, "/"},
        {"http://localhost:8080?a=b#part", "localhost", 8080, "/?a=b"},
        {"https://[::1]:9/a/./b/../c?d/../e", "[::1]", 9, "/a/c?d/../e"},
        {"http://h/a/..", "h", 80, "/"},
    };
    for (const auto& [text, host, port, target] : cases) {
        const std::optional<Url> url = Url::Parse(text);
        ASSERT_TRUE(url) << text;
        EXPECT_EQ(url->Host, host) << text;
        EXPECT_EQ(url->Port, port) << text;
        EXPECT_EQ(url->Target, target) << text;
    }
    // Ports run from 1 to 65535, so 0 and 65536 both fail. The rest are a port with a letter in
    // it, faulty brackets, and a host that is missing or ill-formed.
    for (const char* text : {"http://h:0/", "http://h:65536/", "http://h:8x/", "http://[::1/", "http://[nope]/",
                             "http:///a", "http:h/", "http://h!/"})
        EXPECT_FALSE(Url::Parse(text)) << text;
}

// From /a/b?q, "c" replaces the last segment to give /a/c, "?z" replaces only the query, and
// "//other:7/y" keeps only the scheme. ToString always names the port, hence the 443.
TEST(Url, ResolvesARedirectFromWhereItCame) {
    const Url from = Url::Parse("http://localhost:5/a/b?q").value();
    const struct {
        const char* Reference;
        const char* Resolved;
    } cases[] = {
        {"/x?y", "http://localhost:5/x?y"},  {"c", "http://localhost:5/a/c"},
        {"../c", "http://localhost:5/c"},    {"?z", "http://localhost:5/a/b?z"},
        {"//other:7/y", "http://other:7/y"}, {"https://e.example/", "https://e.example:443/"},
        {"", "http://localhost:5/a/b?q"},    {"file:///etc/passwd", ""},
    };
    for (const auto& [reference, resolved] : cases) {
        // A file address resolves to something that Parse refuses, which the table shows as an
        // empty result.
        const std::optional<Url> url = Url::Parse(from.Resolve(reference));
        EXPECT_EQ(url ? url->ToString() : "", resolved) << reference;
    }
}

TEST(Network, ReadsTheBodyHoweverTheServerBoundsIt) {
    // The four ways a body can end: by chunks of 3 and 2 bytes, by the server hanging up, by HEAD,
    // which has no body despite its Content-Length of 5, and by length after an interim 100 reply
    // that must be skipped.
    const struct {
        const char* Reply;
        HttpMethod Method;
        int Status;
        const char* Body;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n2\r\nlo\r\n0\r\n\r\n", HttpMethod::Get, 200,
         "hello"},
        {"HTTP/1.1 201 Created\r\nConnection: close\r\n\r\nhello", HttpMethod::Post, 201, "hello"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", HttpMethod::Head, 200, ""},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno", HttpMethod::Put, 404,
         "no"},
    };
    for (const auto& [reply, method, status, body] : cases) {
        SCOPED_TRACE(reply);
        ScriptedServer server({reply});
        const HttpResponse response = Fetch({.Method = method, .Url = server.At("http")});
        EXPECT_EQ(response.ConnectionError, "");
        EXPECT_EQ(response.Status, status);
        EXPECT_EQ(response.Body, body);
        // Asserted rather than expected, as the lines below index the first request.
        ASSERT_EQ(server.GetRequests().size(), 1);
        EXPECT_THAT(server.GetRequests()[0], HasSubstr(fmt::format("{} / HTTP/1.1\r\n", ToString(method))));
        EXPECT_THAT(server.GetRequests()[0], HasSubstr(fmt::format("\r\nHost: localhost:{}\r\n", server.GetPort())));
    }
}

// No server runs here, so each refusal has to come from the client itself. The line break in the
// last header's value would otherwise end that header and begin another one, C.
TEST(Network, RefusesUnsafeRequestsUnsent) {
    EXPECT_THAT(Fetch({.Url = "http://example.org/"}).ConnectionError, HasSubstr("this machine only"));
    EXPECT_THAT(Listen("ws://example.org/"), ElementsAre(HasSubstr("this machine only")));
    EXPECT_THAT(Fetch({.Url = "http://localhost:1/", .Headers = {{"A", "b\r\nC: d"}}}).ConnectionError,
                HasSubstr("control character"));
}

TEST(Network, BothTransportsNeedATrustedCertificateForTheRightName) {
    const struct {
        const char* Name;
        bool Trusted, Accepted;
    } cases[] = {{"localhost", true, true}, {"localhost", false, false}, {"elsewhere.example", true, false}};
    for (const auto& [name, trusted, accepted] : cases) {
        SCOPED_TRACE(fmt::format("{}, trusted: {}", name, trusted));
        const Certificate certificate(name);
        // The fetch takes the first reply and the socket the second. In the refused cases each
        // broken handshake still uses up its connection, so the socket reaches the server in its
        // turn.
        ScriptedServer server({Hello, SocketHandshake}, &certificate);
        const NetworkOptions options{.TrustedCertificates = trusted ? certificate.GetPath() : ""};

        const HttpResponse response = Fetch({.Url = server.At("https")}, options);
        const std::vector<std::string> events = Listen(server.At("wss"), options);
        if (accepted) {
            EXPECT_EQ(response.Body, "hello");
            // The server hangs up after "hi" without a closing frame, which the socket reports as
            // Abnormal.
            EXPECT_THAT(events, ElementsAre("open", "hi", "close: Abnormal"));
        } else {
            EXPECT_THAT(response.ConnectionError, HasSubstr("certificate"));
            EXPECT_THAT(events, ElementsAre(HasSubstr("error: certificate verify failed")));
            // The client gives up during the handshake, so not even the head of a request reaches
            // the server.
            EXPECT_THAT(server.GetRequests(), ElementsAre());
        }
    }
}

// The request goes to first, then to /moved on first, then to other. Both servers are called
// localhost and differ only in port, so a change of port alone must be enough to drop the header.
// The method stays POST throughout.
TEST(Network, TheBearerHeaderFollowsARedirectOnlyWithinItsHost) {
    ScriptedServer other({Hello});
    ScriptedServer first({RedirectTo("/moved"), RedirectTo(other.At("http"))});
    const HttpRequest request{HttpMethod::Post, first.At("http"), {{"Authorization", "Bearer secret"}}};

    EXPECT_EQ(Fetch(request).Body, "hello");
    EXPECT_THAT(first.GetRequests(), ElementsAre(HasSubstr("secret"), HasSubstr("secret")));
    EXPECT_THAT(other.GetRequests(), ElementsAre(AllOf(HasSubstr("POST /"), Not(HasSubstr("secret")))));
}

TEST(Network, ARedirectMeetsTheRulesOfAFirstRequest) {
    const auto failureOf = [](std::vector<std::string> replies) {
        const ScriptedServer server(std::move(replies));
        return Fetch({.Url = server.At("http")}).ConnectionError;
    };
    EXPECT_THAT(failureOf({RedirectTo("http://example.org/")}), HasSubstr("this machine only"));
    EXPECT_THAT(failureOf({RedirectTo("file:///etc/passwd")}), HasSubstr("malformed"));
    // The server sends the client back to itself ten times, so the limit on redirects must be
    // reached within ten replies.
    EXPECT_THAT(failureOf(std::vector(10, RedirectTo("/"))), HasSubstr("Too many"));
}

TEST(Network, BothTransportsGiveUpOnAServerThatNeverAnswers) {
    // It is let in by the kernel's backlog, and nothing ever reads what it is sent.
    const FileDescriptor listener(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(listener.Get(), generic, size), 0);
    ASSERT_EQ(listen(listener.Get(), SOMAXCONN), 0);
    getsockname(listener.Get(), generic, &size);
    const auto at = [&](const char* scheme) {
        return fmt::format("{}://localhost:{}/", scheme, ntohs(address.sin_port));
    };

    // Two waits of about half a second stay well under the 5 seconds allowed below, which leaves
    // room for a slow machine.
    const NetworkOptions options{.Timeouts = {.ConnectSeconds = 0.5, .StallSeconds = 0.5}};
    const SystemClock clock;
    const double start = clock.MonotonicSeconds();
    EXPECT_NE(Fetch({.Url = at("http")}, options).ConnectionError, "");
    EXPECT_THAT(Listen(at("ws"), options), ElementsAre(HasSubstr("error: ")));
    EXPECT_LT(clock.MonotonicSeconds() - start, 5);
}

// MoveAlongUntil follows the redirect and reads the second reply within a single wait, but leaves
// the task unfinished until Poll. It must return once nothing is under way: under 2 seconds here,
// though its deadline is 5 seconds off.
TEST(Network, AReplyThatComesBetweenFramesIsReadThenAndDeliveredAtTheNextPoll) {
    ScriptedServer server({RedirectTo("/moved"), Hello});
    Network network;
    const Task<HttpResponse> task = network.Send({.Url = server.At("http")});
    const SystemClock clock;
    const double start = clock.MonotonicSeconds();
    network.MoveAlongUntil(std::chrono::steady_clock::now() + std::chrono::seconds(5));

    EXPECT_LT(clock.MonotonicSeconds() - start, 2) << "it waits only while something is under way";
    EXPECT_FALSE(task.IsDone()) << "a result must wait for a poll";
    network.Poll();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.GetResult().Body, "hello");
    EXPECT_EQ(server.GetRequests().size(), 2);
}

TEST(Network, ASocketThatOpensAndSpeaksBetweenFramesIsHeardAtTheNextPoll) {
    ScriptedServer server({SocketHandshake});
    Network network;
    // Declared after the network it uses, so it is destroyed before it.
    const WatchedSocket watched(network, server.At("ws"));
    // The opening, the message and the server's hanging up all come within the wait of one frame.
    network.MoveAlongUntil(std::chrono::steady_clock::now() + std::chrono::seconds(1));

    EXPECT_THAT(watched.Events, ElementsAre()) << "events must wait for a poll";
    // One poll delivers everything that was held back, in the order it arrived.
    network.Poll();
    EXPECT_THAT(watched.Events, ElementsAre("open", "hi", "close: Abnormal"));
}

// The game speaks to its own server directly: a proxy named in the environment diverts none of its requests.
TEST(Network, AProxyNamedInTheEnvironmentDivertsNoRequest) {
    // Must be set before Fetch, which creates its Network inside. A request sent to this proxy
    // would not reach the server and its "hello".
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    // Either spelling could exempt localhost from the proxy, and the test would then pass without
    // proving anything.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // Environment variables belong to the whole process, so the proxy is removed however the test
    // ends and does not reach later ones.
    const ScopeExit restore([] { unsetenv("http_proxy"); });
    const ScriptedServer server({Hello});
    EXPECT_EQ(Fetch({.Url = server.At("http")}).Body, "hello");
}

} // namespace
} // namespace tillside
