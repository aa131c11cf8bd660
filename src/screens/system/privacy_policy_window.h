#pragma once

#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class IShell;
struct ProjectSettings;

// Shows the terms of use and the privacy policy on the first start. Closing it accepts them.
class PrivacyPolicyWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    PrivacyPolicyWindow();

    void Init() override;

private:
    Inject<IShell> _shell{this};
    Inject<ProjectSettings> _projectSettings{this};

    Ref<BaseButton> _continueButton{this, "Continue"};
    Ref<BaseButton> _termsButton{this, "Terms"};
    Ref<BaseButton> _privacyButton{this, "Privacy"};
};

} // namespace tillside
