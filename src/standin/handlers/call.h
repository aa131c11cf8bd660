#pragma once

#include "engine/net/http.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <exception>
#include <map>

namespace tillside {

// Thrown by a handler to turn a request down; whatever it had changed is rolled back.
class Refusal : public std::exception {
public:
    Refusal(int status, const std::string& code);

    const HttpResponse& GetResponse() const { return _response; }

private:
    HttpResponse _response;
};

// A request as a handler reads it. Whatever is malformed throws a Refusal.
class Call {
public:
    explicit Call(const HttpRequest& request);

    const HttpRequest& GetRequest() const { return _request; }
    bool IsUnder(std::string_view firstSegment) const { return _segments.front() == firstSegment; }
    // The decoded path, without its leading slash.
    std::string GetPath() const;
    // Whether the path fits a pattern in which "*" stands for one segment, which GetArgument then gives.
    bool Matches(std::string_view pattern);
    const std::string& GetArgument() const { return _argument; }

    // Both are empty when missing.
    std::string GetQuery(const std::string& name) const;
    std::string GetBearerToken() const;

    // The body, which must be a JSON object: parsed, or as it was sent.
    nlohmann::ordered_json ReadBody() const;
    const std::string& ReadBodyText() const;

private:
    const HttpRequest& _request;
    std::vector<std::string> _segments;
    std::map<std::string, std::string> _query;
    std::string _argument;
};

// Members of a body. One that is missing, or of another kind, is refused.
const std::string& TextMember(const nlohmann::ordered_json& body, const char* key);
std::int32_t IntegerMember(const nlohmann::ordered_json& body, const char* key);
// Refuses a name that is empty, overlong or holds a control character.
const std::string& CheckedName(const std::string& name);

std::string ToJsonText(const nlohmann::ordered_json& value);
HttpResponse JsonReply(const nlohmann::ordered_json& body, int status = HttpStatus::Ok);
HttpResponse JsonTextReply(std::string body, int status = HttpStatus::Ok);

template <class Handler>
struct Route {
    HttpMethod Method;
    std::string_view Pattern;
    Handler Handle;
};

// The handler of the route that fits the call, or null.
template <class Handler, std::size_t Count>
Handler FindHandler(const std::array<Route<Handler>, Count>& routes, Call& call) {
    for (const Route<Handler>& route : routes) {
        if (route.Method == call.GetRequest().Method && call.Matches(route.Pattern))
            return route.Handle;
    }
    return nullptr;
}

} // namespace tillside
