#pragma once

#include "core/vocabulary/game_flag.h"
#include "screens/hud/main_window_button.h"

namespace tillside {

class BattlePassSystem;
class GameBalanceConfigs;
class GameFlags;
class GameProgress;
class Slider;
class Text;

// The HUD button of the battle pass, with the progress toward the next rank. It stays away until the pass opens.
class BattlePassMainWindowButton final : public MainWindowButton {
public:
    BattlePassMainWindowButton();

    using MainWindowButton::SetActive;
    void SetActive(bool value, ElementLook look) override;
    void Init(WindowsSystem& windows) override;
    void UpdateLocalization() override;

private:
    void OnFlagSet(GameFlag flag);
    void Show();
    void Redraw(GameProgress& points);

    Inject<GameFlags> _flags{this};
    Inject<BattlePassSystem> _season{this};
    Inject<GameBalanceConfigs> _balance{this};

    OptionalRef<Text> _label{this, "Label"};
    Ref<Text> _progressText{this, "Progress/Value"};
    Ref<Slider> _progress{this, "Progress"};
    OptionalRef<Text> _inactiveTitle{this, "LockedTitle"};
    OptionalRef<Text> _requirement{this, "Requirement"};
};

} // namespace tillside
