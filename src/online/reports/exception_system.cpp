/*
 * Answers a reported failure by switching saving off first, then starting the error window and the
 * server report as separate tasks. Neither awaits the other, so gathering the save doesn't hold
 * back the window.
 */
#include "online/reports/exception_system.h"

#include "core/lifecycle/exception_reports.h"
#include "core/state/game_param_factory.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/frame/wait.h"
#include "online/analytics/play_time_system.h"
#include "online/ports/system_windows.h"
#include "online/rest/server_api.h"
#include "online/rest/server_records.h"
#include "online/saves/save_system.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

// Negative, so that it can't be mistaken for a real total, as 0 could.
constexpr double UnknownPlayTime = -1;

} // namespace

ExceptionSystem::ExceptionSystem() = default;

void ExceptionSystem::OnInjected() {
    ExceptionReports::SetHandler({this, &ExceptionSystem::OnReported});
}

void ExceptionSystem::OnReported(ExceptionType type, const std::string& text) {
    _saves->SetActive(false);
    _saves->SetBlockOnQuitSaveLoad();
    ShowErrorWindow();
    SendReport(type, text);
}

Task<> ExceptionSystem::ShowErrorWindow() {
    // The project's systems are set up before its windows, and nobody may play on unaware that nothing is saved.
    const BaseWindow* window = _windows->GetBaseWindow<CriticalErrorWindow>();
    // Waits for one frame at most, then opens the window without checking again.
    if (!window || !window->IsInited())
        co_await NextFrame();
    _windows->OpenWindow<CriticalErrorWindow>({"UNEXPECTED_ERROR_TITLE", "UNEXPECTED_ERROR_MSG", "400"});
}

Task<> ExceptionSystem::SendReport(ExceptionType type, std::string text) {
    // The reply isn't awaited: the log line below means that the report was handed over, not that
    // the server took it.
    _api->SendExceptionEvent({type, text, co_await DescribeSave()});
    LogError("<color=red>ExceptionSend: {}</color> || {}", EnumName(type), text);
}

Task<std::string> ExceptionSystem::DescribeSave() {
    std::optional<PackedSaveData> save = co_await _saves->GetPackedSaveData(PackedSaveType::RuntimeData);
    // The report still goes out without a save, with this sentence in its place.
    if (!save)
        co_return "failed to get save data";
    save->TotalPlaySeconds = PlayTimeSystem::GetTotalSeconds(*_params).value_or(UnknownPlayTime);
    co_return ToJson(Pack(*save, Packing::Plain));
}

} // namespace tillside
