#pragma once

#include "core/vocabulary/exception_type.h"
#include "engine/base/callback.h"

#include <string>

namespace tillside {

// The one way to report a failure that the game cannot go on from. A report stops saving and ends play.
class ExceptionReports {
public:
    using Handler = Callback<ExceptionType, const std::string&>;

    // Returns at once. Without a handler the report is logged as an error.
    static void SendExceptionToServer(ExceptionType type, const std::string& text);
    // From the first report on, the state of the game is not to be trusted, and must not be saved.
    static bool HasReported();

    static void SetHandler(Handler handler);
};

} // namespace tillside
