/*
 * Takes a request apart for the handlers and builds their JSON replies. The constructor splits the
 * address into decoded segments and query values; Matches then compares the segments with a route
 * and keeps the one that a star stands for. A body is checked as text before it is parsed, and its
 * members are read with a type check. Malformed addresses, bodies and names are thrown as a
 * Refusal, which carries its finished response.
 */
#include "standin/handlers/call.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"

#include <nlohmann/json.hpp>

namespace tillside {
namespace {

using nlohmann::ordered_json;

constexpr std::size_t MaxNameBytes = 128;
constexpr int MaxBodyDepth = 64;

std::string Decoded(std::string_view text) {
    std::optional<std::string> decoded = PercentDecode(text);
    if (!decoded)
        throw Refusal(HttpStatus::BadRequest, "malformed address");
    return std::move(*decoded);
}

// What stands before and after the first separator.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    // Without a separator, find gives the largest size and min turns it into the text's length, so
    // the second part is empty. With '=', "a=b=c" gives "a" and "b=c".
    const std::size_t at = std::min(text.find(separator), text.size());
    return {text.substr(0, at), text.substr(std::min(at + 1, text.size()))};
}

Refusal MalformedBody() {
    return {HttpStatus::BadRequest, "malformed body"};
}

} // namespace

Refusal::Refusal(int status, const std::string& code) : _response(JsonReply({{"code", code}}, status)) {}

Call::Call(const HttpRequest& request) : _request(request) {
    const auto [path, query] = Cut(request.Url, '?');
    if (!path.starts_with('/'))
        throw Refusal(HttpStatus::BadRequest, "malformed address");
    // Splitting comes before decoding, so an encoded slash stays inside its segment: /a%2Fb/c has
    // the segments a/b and c.
    for (const std::string_view segment : Split(path.substr(1), '/'))
        _segments.push_back(Decoded(segment));
    for (const std::string_view pair : Split(query, '&')) {
        const auto [name, value] = Cut(pair, '=');
        // A name that is repeated keeps its last value.
        _query[Decoded(name)] = Decoded(value);
    }
}

std::string Call::GetPath() const {
    std::string path;
    for (const std::string& segment : _segments)
        path += "/" + segment;
    return path.substr(1);
}

bool Call::Matches(std::string_view pattern) {
    const std::vector<std::string_view> wanted = Split(pattern.substr(1), '/');
    if (wanted.size() != _segments.size())
        return false;
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        // The last of several stars wins. A mismatch further on can leave the argument set, so it
        // means something only after a match.
        if (wanted[index] == "*")
            _argument = _segments[index];
        else if (wanted[index] != _segments[index])
            return false;
    }
    return true;
}

std::string Call::GetQuery(const std::string& name) const {
    const auto found = _query.find(name);
    return found == _query.end() ? "" : found->second;
}

std::string Call::GetBearerToken() const {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = _request.Headers.Find("Authorization").value_or("");
    return header.starts_with(Scheme) ? header.substr(Scheme.size()) : "";
}

ordered_json Call::ReadBody() const {
    // Copying a value recurses, so a deep one could overflow the stack.
    const auto limitDepth = [](int depth, ordered_json::parse_event_t, ordered_json&) {
        if (depth > MaxBodyDepth)
            throw MalformedBody();
        return true;
    };
    return ordered_json::parse(ReadBodyText(), limitDepth);
}

const std::string& Call::ReadBodyText() const {
    // The parser would take a zero byte for the end of the text.
    const std::string& body = _request.Body;
    // Only an object is taken as a body. The syntax is tested here without an exception from the
    // parser, so ReadBody parses only well-formed text.
    if (!Trim(body).starts_with('{') || body.find('\0') != std::string::npos || !ordered_json::accept(body))
        throw MalformedBody();
    return body;
}

// The result refers into the body, which must outlive it.
const std::string& TextMember(const ordered_json& body, const char* key) {
    const auto member = body.find(key);
    if (member == body.end() || !member->is_string())
        throw MalformedBody();
    return member->get_ref<const std::string&>();
}

std::int32_t IntegerMember(const ordered_json& body, const char* key) {
    const auto member = body.find(key);
    if (member == body.end() || !member->is_number())
        throw MalformedBody();
    const auto value = member->get<double>();
    // A fraction or a number beyond the integer's range can't equal its conversion: 3.0 gives 3,
    // while 3.5 is refused.
    if (ToInt(value) != value)
        throw MalformedBody();
    return ToInt(value);
}

const std::string& CheckedName(const std::string& name) {
    // The limit counts bytes, so a name in multi-byte characters reaches it sooner.
    if (name.empty() || name.size() > MaxNameBytes || HasControlCharacter(name))
        throw Refusal(HttpStatus::BadRequest, "unusable name");
    return name;
}

// By default dump throws on invalid UTF-8; here such bytes are replaced, so the reply can still be
// written.
std::string ToJsonText(const ordered_json& value) {
    // A name from a path need not be UTF-8.
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

HttpResponse JsonReply(const ordered_json& body, int status) {
    return JsonTextReply(ToJsonText(body), status);
}

HttpResponse JsonTextReply(std::string body, int status) {
    return {.Status = status, .Headers = {{"Content-Type", "application/json"}}, .Body = std::move(body)};
}

} // namespace tillside
