#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tillside {

// An absolute http, https, ws or wss address, taken apart.
struct Url {
    std::string Scheme;
    // In lower case; an IPv6 address keeps its brackets.
    std::string Host;
    int Port = 0;
    // The path and the query, as they go on the wire.
    std::string Target;

    // Gives nothing for another scheme, a user name, a space or a control character.
    static std::optional<Url> Parse(const std::string& text);
    std::string ToString() const;
    // The absolute address that `reference`, such as a redirect's Location, names when read from this one. It is
    // parsed and checked as any other.
    std::string Resolve(std::string_view reference) const;
    // The host without the brackets of an IPv6 address, as a name look-up takes it.
    std::string GetBareHost() const;

    bool IsWebSocket() const { return Scheme == "ws" || Scheme == "wss"; }
    bool IsEncrypted() const { return Scheme == "https" || Scheme == "wss"; }
    bool IsLoopback() const;
    bool HasSameOrigin(const Url& other) const;
};

// Escapes every byte but letters, digits, "-._~" and those in `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = {});
// Gives nothing for a broken escape.
std::optional<std::string> PercentDecode(std::string_view text);

} // namespace tillside
