#pragma once

#include "core/vocabulary/reward.h"
#include "screens/prestige/game_reset_window_progress.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameResources;

// One reward of a prestige reset.
class GameResetWindowRewardView final : public BaseUIView {
public:
    GameResetWindowRewardView();

    void SetReward(const Reward& reward);

private:
    Inject<GameResources> _resources{this};

    Ref<Image> _icon{this, "Picture"};
    Ref<Text> _amount{this, "Amount"};
};

// Offers the prestige reset, with its rewards and the runs so far.
class GameResetWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    GameResetWindow();

    void Init() override;
    void Open(const WindowParams& params) override;

private:
    void Reset();

    Inject<GameResetSystem> _resetSystem{this};

    Ref<Text> _description{this, "Description"};
    Ref<GameResetWindowProgress> _progress{this, "Runs"};
    Refs<GameResetWindowRewardView> _rewards{this, "."};
    Ref<BaseButton> _button{this, "Reset"};
};

// Hands out the reward on arrival after a prestige reset.
class GameResetRewardWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    GameResetRewardWindow();

    void Init() override;
    void Open(const WindowParams& params) override;

private:
    void Claim();

    Inject<GameResetSystem> _resetSystem{this};

    Refs<GameResetWindowRewardView> _rewards{this, "."};
    Ref<BaseButton> _button{this, "Continue"};
};

} // namespace tillside
