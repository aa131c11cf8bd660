#pragma once

#include "engine/canvas/slider.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

// An experience bar that sweeps once for every level that it passes on its way.
class MergeProgressBar final : public BaseUIView {
public:
    void JumpTo(int level, float fill);
    // A change during a sweep skips the levels in between.
    void SweepTo(int level, float fill);
    void Stop() { _tween.Kill(); }

private:
    Sequence SweepAcross(int levels, float endFill);
    Tween Fill(float from, float to, float seconds);
    float GetFirstSweepSeconds() const;
    void RedrawLevel();

    Ref<Slider> _bar{this, "."};
    Ref<Text> _levelText{this, "Value"};
    int _level = 0;
    Tween _tween;
};

} // namespace tillside
