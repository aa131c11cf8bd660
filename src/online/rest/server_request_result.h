#pragma once

#include <string>

namespace tillside {

enum class ServerRequestResult { None = 0, Success = 1, Error = 2 };

// How a request to the game server ended.
struct ServerRequestResultData {
    ServerRequestResult ResultType = ServerRequestResult::None;
    // The reply's body, or what went wrong.
    std::string Result = {};
    // The server's own words on a refused POST.
    std::string Text = {};
    // 0 when no answer came.
    int Status = 0;

    bool Succeeded() const { return ResultType == ServerRequestResult::Success; }
};

} // namespace tillside
