#include "engine/net/url.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <charconv>
#include <memory>

namespace tillside {
namespace {

constexpr int PlainPort = 80;
constexpr int EncryptedPort = 443;

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text ? text : "";
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

// The parser is libcurl's own, so the host that is checked here is the host that it connects to.
std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    if (HasControlCharacter(text) || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(),
                                                  CURLU_NON_SUPPORT_SCHEME | CURLU_DISALLOW_USER) != CURLUE_OK)
        return std::nullopt;

    Url url{.Scheme = PartOf(parsed.get(), CURLUPART_SCHEME),
            .Host = ToLower(PartOf(parsed.get(), CURLUPART_HOST)),
            .Target = PartOf(parsed.get(), CURLUPART_PATH)};
    if (url.Scheme != "http" && url.Scheme != "https" && !url.IsWebSocket())
        return std::nullopt;
    url.Port =
        ParseNumber<int>(PartOf(parsed.get(), CURLUPART_PORT)).value_or(url.IsEncrypted() ? EncryptedPort : PlainPort);
    if (const std::string query = PartOf(parsed.get(), CURLUPART_QUERY); !query.empty())
        url.Target += "?" + query;
    return url;
}

std::string Url::ToString() const {
    return fmt::format("{}://{}:{}{}", Scheme, Host, Port, Target);
}

bool Url::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, Host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return Host == "localhost" || Host == "[::1]";
}

bool Url::HasSameOrigin(const Url& other) const {
    return Scheme == other.Scheme && Host == other.Host && Port == other.Port;
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c) || keep.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '%') {
            const std::string_view digits = text.substr(at + 1, 2);
            const char* end = digits.data() + digits.size();
            if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, 16).ptr != end)
                return std::nullopt;
            at += digits.size();
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

} // namespace tillside
