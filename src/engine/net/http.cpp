/*
 * Converts HTTP methods to and from their names, and searches and edits header fields by a linear
 * walk.
 */
#include "engine/net/http.h"

#include "engine/base/strings.h"

#include <algorithm>
#include <array>

namespace tillside {
namespace {

// In the order of HttpMethod, since both conversions take the index for the enum's value: "POST"
// sits at 2, as does HttpMethod::Post.
constexpr std::array<std::string_view, 6> MethodNames{"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"};

} // namespace

std::string_view ToString(HttpMethod method) {
    return MethodNames.at(static_cast<std::size_t>(method));
}

std::optional<HttpMethod> ParseHttpMethod(std::string_view name) {
    // Case counts here, unlike in header names: "get" finds nothing.
    const auto* found = std::find(MethodNames.begin(), MethodNames.end(), name);
    if (found == MethodNames.end())
        return std::nullopt;
    return static_cast<HttpMethod>(found - MethodNames.begin());
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    // The first match wins if the initializer list gave a name twice.
    for (const auto& [key, value] : _fields) {
        if (EqualsIgnoreCase(key, name))
            return value;
    }
    return std::nullopt;
}

void HttpHeaders::Set(std::string name, std::string value) {
    // Drops every field of that name, so a replaced header moves to the end.
    Remove(name);
    _fields.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(_fields, [&](const Field& field) { return EqualsIgnoreCase(field.first, name); });
}

std::string HttpResponse::GetErrorText() const {
    if (IsConnectionError())
        return ConnectionError;
    return Succeeded() ? "" : "HTTP " + std::to_string(Status);
}

} // namespace tillside
