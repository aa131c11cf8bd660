#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tillside {

enum class HttpMethod { Get, Head, Post, Put, Patch, Delete };

// "GET", "HEAD" and so on.
std::string_view ToString(HttpMethod method);
std::optional<HttpMethod> ParseHttpMethod(std::string_view name);

namespace HttpStatus {
inline constexpr int SwitchingProtocols = 101;
inline constexpr int Ok = 200;
inline constexpr int SeeOther = 303;
inline constexpr int NotModified = 304;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int Forbidden = 403;
inline constexpr int NotFound = 404;
inline constexpr int MethodNotAllowed = 405;
inline constexpr int Conflict = 409;
inline constexpr int PayloadTooLarge = 413;
inline constexpr int UpgradeRequired = 426;
inline constexpr int InternalServerError = 500;
} // namespace HttpStatus

// The headers of a message in their order, with names matched without case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields) : _fields(fields) {}

    std::optional<std::string> Find(std::string_view name) const;
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);

    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    HttpHeaders Headers = {};
    std::string Body = {};
};

struct HttpResponse {
    // 0 when no whole answer came: the request was refused unsent, or the connection failed, timed out or was cut.
    int Status = 0;
    HttpHeaders Headers = {};
    std::string Body = {};
    // Why no whole answer came.
    std::string ConnectionError = {};

    static HttpResponse Failure(std::string reason) { return {.ConnectionError = std::move(reason)}; }

    bool IsConnectionError() const { return Status == 0; }
    // An answer came, with a status below 400.
    bool Succeeded() const { return !IsConnectionError() && Status < HttpStatus::BadRequest; }
    // The connection error, or "HTTP 404"; empty on success.
    std::string GetErrorText() const;
};

} // namespace tillside
