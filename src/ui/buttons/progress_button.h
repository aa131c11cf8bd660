#pragma once

#include "ui/buttons/base_button.h"

namespace tillside {

// A button with a second look for hard currency, and a node "ProgressBack" that comes and goes with its third label.
class ProgressButton : public BaseButton {
public:
    void SetHardColor();
    void ShowProgressBack() { SetProgressShown(true); }
    void HideProgressBack() { SetProgressShown(false); }

    FIELDS(BaseButton, _hardFrontColor, _hardBackColor)

private:
    void SetProgressShown(bool shown);

    Ref<Node> _progressBack{this, "ProgressBack"};
    Color _hardFrontColor;
    Color _hardBackColor;
};

// The two ways to shorten a wait, and the time that is left.
class ProgressReduceButton final : public BaseUIView {
public:
    BaseButton& GetAdWatchButton() const { return *_adWatchButton; }
    BaseButton& GetHardButton() const { return *_hardButton; }
    Text& GetTimeText() const { return *_timeText; }

private:
    Ref<BaseButton> _adWatchButton{this, "AdWatch"};
    Ref<BaseButton> _hardButton{this, "Hard"};
    Ref<Text> _timeText{this, "Time"};
};

} // namespace tillside
