/*
 * Keeps one handler and one flag in AppState, and passes each report to the handler or the log.
 */
#include "core/lifecycle/exception_reports.h"

#include "engine/base/app_state.h"
#include "engine/base/log.h"

namespace tillside {

namespace {

struct Reports {
    ExceptionReports::Handler Handler;
    bool HasReported = false;
};

} // namespace

void ExceptionReports::SendExceptionToServer(ExceptionType type, const std::string& text) {
    Reports& reports = AppState<Reports>();
    // Set before the handler runs, so a handler that asks HasReported already gets true.
    reports.HasReported = true;
    if (reports.Handler)
        reports.Handler(type, text);
    else
        LogError("{}: {}", EnumName(type), text);
}

bool ExceptionReports::HasReported() {
    return AppState<Reports>().HasReported;
}

void ExceptionReports::SetHandler(Handler handler) {
    AppState<Reports>().Handler = std::move(handler);
}

} // namespace tillside
