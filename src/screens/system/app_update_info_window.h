#pragma once

#include "engine/canvas/scroll_view.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

// What is new in the installed version; content/texts/app_update.tsv has the words for each.
class AppUpdateInfoWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    void Init() override;
    void UpdateLocalization() override;

private:
    Ref<Text> _appVersionText{this, "Version"};
    Ref<Text> _updateInfoText{this, "NewsText"};
    Ref<ScrollView> _scroll{this, "News"};
    Ref<BaseButton> _okButton{this, "Ok"};
};

} // namespace tillside
