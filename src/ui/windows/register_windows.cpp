/*
 * Adds the windows found below a node to the windows system, then initialises them, and turns a
 * standard exception from either step into a report.
 */
#include "ui/windows/register_windows.h"

#include "core/lifecycle/exception_reports.h"
#include "ui/windows/windows_system.h"

namespace tillside {

void RegisterWindows(WindowsSystem& windows, const Node& root) {
    try {
        for (BaseWindow* window : root.FindAllBelow<BaseWindow>())
            windows.AddWindow(*window);
        // Windows already initialised by an earlier call are skipped.
        windows.InitWindows();
    } catch (const std::exception& failure) {
        ExceptionReports::SendExceptionToServer(ExceptionType::InitLevelUiExc,
                                                fmt::format("Failed init windows with exception: {0}", failure.what()));
    }
}

} // namespace tillside
