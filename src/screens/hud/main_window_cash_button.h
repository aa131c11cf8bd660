#pragma once

#include "screens/hud/main_window_button.h"

namespace tillside {

class Boost;
class IBoostSystem;

// The HUD button of doubled income. It shows the time left of the boost `boostId`, if there is such a one.
class MainWindowCashButton final : public MainWindowButton {
public:
    MainWindowCashButton();

    void Init(WindowsSystem& windows) override;
    void UpdateLocalization() override;

    FIELDS(MainWindowButton, _boostId)

private:
    void Follow(Boost& boost);
    void DrawTimeLeft(Boost& boost);

    Inject<IBoostSystem> _boosts{this};

    Ref<Node> _progressContainer{this, "Progress"};
    Ref<Image> _progress{this, "Progress/Fill"};
    Ref<Text> _progressText{this, "Progress/Time"};
    int _boostId = 0;
};

} // namespace tillside
