/*
 * Shows the news of the installed version, with its header and text looked up by keys that end in
 * the version string, so each version needs both texts.
 */
#include "screens/system/app_update_info_window.h"

#include "core/text/pretty_print.h"
#include "engine/base/strings.h"
#include "engine/platform/version.h"

namespace tillside {

REGISTER_COMPONENT(AppUpdateInfoWindow);

void AppUpdateInfoWindow::Init() {
    constexpr Vec2 Top{0, 1};

    _okButton->SetCallback({this, &AppUpdateInfoWindow::Close});
    _scroll->SetNormalizedPosition(Top);
    BaseWindow::Init();
}

void AppUpdateInfoWindow::UpdateLocalization() {
    BaseWindow::UpdateLocalization();
    const std::string version(ApplicationVersion());
    _appVersionText->SetText(PrettyPrint::ToLocalized("APP_UPDATE_HEADER_" + version));
    // The texts write a line break as %3; it becomes a real one here.
    _updateInfoText->SetText(ReplaceAll(PrettyPrint::ToLocalized("APP_UPDATE_TEXT_" + version), "%3", "\n"));
}

} // namespace tillside
