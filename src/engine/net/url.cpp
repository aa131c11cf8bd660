/*
 * Takes web addresses apart into a normal form, puts them together again and escapes text for
 * them. Parse lowers the case of scheme and host, fills in the port and removes dot segments,
 * which lets HasSameOrigin compare plain fields. Resolve only joins strings, and its result has to
 * go through Parse before it is used.
 */
#include "engine/net/url.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace tillside {
namespace {

constexpr int PlainPort = 80;
constexpr int EncryptedPort = 443;
constexpr int HighestPort = 65535;

// Only ASCII counts, whatever the locale, so a byte of a UTF-8 sequence is no letter.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsUnreserved(char c) {
    return IsLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// The length of the scheme and its colon that `text` begins with, or 0.
std::size_t SchemeLength(std::string_view text) {
    if (text.empty() || !IsLetter(text.front()))
        return 0;
    std::size_t at = 1;
    while (at < text.size() &&
           (IsLetter(text[at]) || IsDigit(text[at]) || text[at] == '+' || text[at] == '-' || text[at] == '.'))
        ++at;
    return at < text.size() && text[at] == ':' ? at + 1 : 0;
}

// Takes out the "." and ".." segments of a path, as a browser does before it asks for it.
std::string WithoutDotSegments(std::string_view path) {
    // The path is empty or starts with '/', and `at` rests on the slash before each segment.
    // "/a/../b/." keeps a, drops it at "..", keeps b, and ends as "/b/" because its last segment
    // was a dot.
    std::vector<std::string_view> kept;
    std::size_t at = 0;
    bool endsInFolder = false;
    while (at < path.size()) {
        const std::size_t next = std::min(path.find('/', at + 1), path.size());
        const std::string_view segment = path.substr(at + 1, next - at - 1);
        endsInFolder = segment == "." || segment == "..";
        if (segment == "..") {
            // A ".." at the root has nothing to take away and is dropped, so no path climbs above
            // "/".
            if (!kept.empty())
                kept.pop_back();
        } else if (segment != ".") {
            // Empty segments are kept too, which is how the closing slash of "/a/" survives.
            kept.push_back(segment);
        }
        at = next;
    }
    std::string result;
    for (const std::string_view segment : kept)
        result.append("/").append(segment);
    if (endsInFolder || result.empty())
        result += '/';
    return result;
}

// Host, port or nothing, from what lies between "//" and the path.
std::optional<std::pair<std::string, std::optional<int>>> ParseAuthority(std::string_view authority) {
    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = authority.substr(0, close + 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':'))
            return std::nullopt;
        port = rest.empty() ? rest : rest.substr(1);
        in6_addr address{};
        // inet_pton reads up to a terminating null, which a string_view doesn't promise, hence the
        // copy. The brackets are left out of it.
        if (inet_pton(AF_INET6, std::string(host.substr(1, host.size() - 2)).c_str(), &address) != 1)
            return std::nullopt;
    } else {
        if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
        }
        // Neither '@' nor '%' is unreserved, so "user@host" fails here. "user:pw@host" splits at
        // its colon and fails below, as "pw@host" is no port.
        if (host.empty() || !std::ranges::all_of(host, IsUnreserved))
            return std::nullopt;
    }
    // "host:" with nothing after the colon counts as having no port.
    if (port.empty())
        return std::pair{ToLower(host), std::nullopt};
    const std::optional<int> number = std::ranges::all_of(port, IsDigit) ? ParseNumber<int>(port) : std::nullopt;
    if (!number || *number < 1 || *number > HighestPort)
        return std::nullopt;
    return std::pair{ToLower(host), number};
}

} // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const std::size_t schemeLength = SchemeLength(text);
    if (schemeLength == 0 || HasControlCharacter(text) || text.find(' ') != std::string::npos)
        return std::nullopt;
    Url url{.Scheme = ToLower(std::string_view(text).substr(0, schemeLength - 1))};
    if (url.Scheme != "http" && url.Scheme != "https" && !url.IsWebSocket())
        return std::nullopt;

    std::string_view rest = std::string_view(text).substr(schemeLength);
    if (!rest.starts_with("//"))
        return std::nullopt;
    rest.remove_prefix(2);
    rest = rest.substr(0, rest.find('#'));
    const std::size_t pathStart = std::min(rest.find_first_of("/?"), rest.size());
    // A user name or password has no place in an address that the game asks for.
    const auto authority = ParseAuthority(rest.substr(0, pathStart));
    if (!authority)
        return std::nullopt;
    url.Host = authority->first;
    url.Port = authority->second.value_or(url.IsEncrypted() ? EncryptedPort : PlainPort);

    const std::string_view target = rest.substr(pathStart);
    const std::size_t queryStart = std::min(target.find('?'), target.size());
    // Dots are taken out of the path alone; a ".." within the query stays as it is.
    url.Target = WithoutDotSegments(target.substr(0, queryStart)) + std::string(target.substr(queryStart));
    return url;
}

std::string Url::Resolve(std::string_view reference) const {
    if (SchemeLength(reference) > 0)
        return std::string(reference);
    // This has to come before the test for a single slash, which would take the host for a part of
    // the path.
    if (reference.starts_with("//"))
        return Scheme + ":" + std::string(reference);
    const std::string origin = fmt::format("{}://{}:{}", Scheme, Host, Port);
    if (reference.starts_with('/'))
        return origin + std::string(reference);
    const std::string_view path = std::string_view(Target).substr(0, Target.find('?'));
    if (reference.empty() || reference.starts_with('#'))
        return origin + Target;
    if (reference.starts_with('?'))
        return origin + std::string(path) + std::string(reference);
    // The reference replaces what follows the last slash: "c" read from "/a/b?x" gives "/a/c". Any
    // dot segments in it are left for Parse to remove.
    return origin + std::string(path.substr(0, path.rfind('/') + 1)) + std::string(reference);
}

std::string Url::GetBareHost() const {
    return Host.starts_with('[') ? Host.substr(1, Host.size() - 2) : Host;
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
            // A '%' too near the end leaves fewer than two digits, and "%4g" stops the conversion
            // before `end`; both are refused.
            if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, 16).ptr != end)
                return std::nullopt;
            // Skips the two digits; the loop itself steps over the '%'.
            at += digits.size();
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

} // namespace tillside
