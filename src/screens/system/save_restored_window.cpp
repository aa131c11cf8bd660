/*
 * Tells which saved moment the game went back to and how long ago that was. Open keeps its own
 * copy of the record, so that a change of language can build the message again after the params
 * are gone.
 */
#include "screens/system/save_restored_window.h"

#include "core/text/pretty_print.h"
#include "engine/base/strings.h"
#include "online/ports/system_windows.h"
#include "online/time/main_time_system.h"

namespace tillside {

REGISTER_COMPONENT(SaveRestoredWindow);

void SaveRestoredWindow::Init() {
    _ok->SetCallback({this, &SaveRestoredWindow::Close});
    BaseWindow::Init();
}

void SaveRestoredWindow::Open(const WindowParams& params) {
    const StoreCopyRecord* copy = params.Find<SaveRestoredWindow>();
    _copy = copy ? *copy : StoreCopyRecord{};
    _message->SetText(DescribeMoment());
    BaseWindow::Open(params);
}

void SaveRestoredWindow::UpdateLocalization() {
    BaseWindow::UpdateLocalization();
    _message->SetText(DescribeMoment());
}

std::string SaveRestoredWindow::DescribeMoment() const {
    // A date of 0 stands for an unknown moment, so this text gets neither place nor time.
    if (_copy.Date == 0)
        return PrettyPrint::ToLocalized("SAVE_RESTORED_EARLIER");
    // Date is in Unix seconds. The age is worked out at each call, so a language change also
    // brings it up to date.
    const double secondsAgo = static_cast<double>(MainTimeSystem::TimeNow().ToUnixSeconds() - _copy.Date);
    const bool isArrival = _copy.Moment == StoreCopyMoment::LevelChange;
    std::string text = PrettyPrint::ToLocalized(isArrival ? "SAVE_RESTORED_ARRIVAL" : "SAVE_RESTORED_START");
    text = ReplaceAll(text, "{place}", PrettyPrint::ToLocalized(fmt::format("LOCATION_TITLE_{}", _copy.LevelId)));
    return ReplaceAll(text, "{time}", PrettyPrint::ToTimeStr(secondsAgo, {.MaxValuesCount = 2}));
}

} // namespace tillside
