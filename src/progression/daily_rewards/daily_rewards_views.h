#pragma once

#include "engine/base/color.h"
#include "engine/container/inject.h"
#include "engine/scene/ref.h"
#include "ui/views/base_ui_view.h"
#include "ui/windows/base_window.h"

namespace tillside {

class BaseButton;
class DailyRewardsSystem;
class GameResources;
class Image;
class Text;
class WindowsSystem;

// The HUD button of the daily rewards: the time to the next game day, and a badge while a day waits to be claimed.
class DailyRewardButton final : public BaseUIView {
public:
    DailyRewardButton();

    // By the daily rewards, once the scene is there.
    void Init();
    void OnUpdateBadge();

private:
    void Show();
    void OnTimeUpdate(double seconds);

    Inject<WindowsSystem> _windows{this};
    Inject<DailyRewardsSystem> _system{this};

    Ref<BaseButton> _button{this, "Button"};
    Ref<Node> _badge{this, "Badge"};
    Ref<Text> _time{this, "Time"};
};

// The card of one day of the cycle, with its rewards; a tap claims the day once it is open.
class DailyRewardItem final : public UiView {
public:
    DailyRewardItem();

    void Init() override;
    void Redraw();
    void UpdateLocalization() override;
    void OnPressedButton();

    FIELDS(UiView, _id, _nextFront, _nextBack, _currentFront, _currentBack)

private:
    Inject<GameResources> _resources{this};
    Inject<DailyRewardsSystem> _system{this};

    Ref<Text> _day{this, "Day"};
    Ref<Image> _back{this, "Back"};
    Ref<Image> _front{this, "Front"};
    Ref<Node> _mark{this, "Mark"};
    Ref<Node> _blackMask{this, "Mask"};
    Refs<Node> _rewardsItems{this, "Slots"};
    Ref<BaseButton> _button{this, "Button"};
    int _id = 0;
    Color _nextFront = Color::White();
    Color _nextBack = Color::White();
    Color _currentFront = Color::White();
    Color _currentBack = Color::White();
};

// The cycle of daily rewards, one card a day.
class DailyRewardsWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    void Init() override;
    void UpdateLocalization() override;
    void Open(const WindowParams& params) override;
    void RedrawDailyRewards();

private:
    Refs<DailyRewardItem> _items{this, "."};
};

} // namespace tillside
