/*
 * Moves an experience bar to a new level and fill, at once or by tweens. SweepTo picks a single
 * fill within a level or a chain of fills across several, and both end in RedrawLevel, so the
 * number changes after the bar has arrived.
 */
#include "screens/inventory/merge_progress_bar.h"

#include "core/text/pretty_print.h"

#include <cstdlib>

namespace tillside {

REGISTER_COMPONENT(MergeProgressBar);

namespace {

constexpr float WholeBarSeconds = 0.3f;
constexpr float NextSweepSeconds = 0.2f;

} // namespace

void MergeProgressBar::JumpTo(int level, float fill) {
    Stop();
    _level = level;
    _bar->SetValue(fill);
    RedrawLevel();
}

void MergeProgressBar::SweepTo(int level, float fill) {
    if (_tween.IsPlaying()) {
        // Completing comes first, so that the bar's value is read at the old sweep's end. JumpTo
        // then takes over the new level, the test below finds no difference, and one plain fill
        // follows.
        _tween.Complete();
        JumpTo(level, _bar->GetValue());
    }

    if (level != _level) {
        _tween = SweepAcross(level - _level, fill);
    } else {
        // An empty bar that stays empty still shows that something happened.
        if (fill == 0 && _bar->GetValue() == 0)
            _bar->SetValue(1);
        _tween = Fill(_bar->GetValue(), fill, GetFirstSweepSeconds());
    }
    _level = level;
    _tween.SetClock(TweenClock::Manual).OnComplete({this, &MergeProgressBar::RedrawLevel});
}

Sequence MergeProgressBar::SweepAcross(int levels, float endFill) {
    // Going up, a sweep runs from 0 to 1, and going down from 1 to 0. Two levels up from 0.5 to a
    // fill of 0.4 gives 0.5 to 1 in 0.15 seconds, then 0 to 1 and 0 to 0.4 in 0.2 seconds each.
    const float far = levels > 0 ? 1 : 0;
    const float near = 1 - far;
    const Sequence sweeps(this);
    sweeps.Append(Fill(_bar->GetValue(), far, GetFirstSweepSeconds()));
    for (int passed = 1; passed < std::abs(levels); ++passed)
        sweeps.Append(Fill(near, far, NextSweepSeconds));
    return sweeps.Append(Fill(near, endFill, NextSweepSeconds));
}

Tween MergeProgressBar::Fill(float from, float to, float seconds) {
    return Tweens::Float(this, from, to, seconds, [this](float fill) { _bar->SetValue(fill); }).SetEase(Ease::Linear);
}

float MergeProgressBar::GetFirstSweepSeconds() const {
    return WholeBarSeconds * (1 - _bar->GetValue());
}

void MergeProgressBar::RedrawLevel() {
    _levelText->SetText(PrettyPrint::ToLocalized("LV") + PrettyPrint::ToCountString(_level));
}

} // namespace tillside
