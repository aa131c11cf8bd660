/*
 * Plays a motion by turning elapsed time into a pass and a fraction, and handing the fraction to
 * Apply. Advance drives one that runs by itself; a sequence drives its children through PlayTo
 * going forward and ShowAt going back. A call out may kill the motion, so IsAlive is asked again
 * between the steps.
 */
#include "engine/tween/motion.h"

#include <algorithm>
#include <cmath>

namespace tillside {

float Motion::GetLength() const {
    return Passes == Tween::Forever ? std::numeric_limits<float>::infinity()
                                    : Delay + Seconds * static_cast<float>(Passes);
}

void Motion::Advance(float seconds) {
    _elapsed += seconds;
    // An endless loop forgets whole pairs of passes, so that it is as smooth after hours as at the start.
    if (Passes == Tween::Forever && _pass >= 2) {
        // Two at a time, because a yoyo's direction hangs on whether the pass is odd.
        _elapsed -= 2 * Seconds;
        _pass -= 2;
    }
    // A call may have re-aimed it in its last step, which sets the time back.
    if (PlayTo(static_cast<float>(_elapsed)) && static_cast<float>(_elapsed) >= GetLength()) {
        Kill();
        Completed();
    }
}

void Motion::Complete() {
    if (Passes == Tween::Forever)
        Kill();
    else
        Advance(GetLength());
}

bool Motion::PlayTo(float time) {
    if (time < Delay)
        return false;
    if (!std::exchange(_begun, true)) {
        Begin();
        Started();
    }
    const int pass = PassAt(time);
    if (std::exchange(_pass, pass) < pass && IsAlive()) {
        // However long the frame, the pass that it leaves behind reaches its end.
        const bool turned = Loop == LoopType::Yoyo;
        // A yoyo entering pass 1 leaves pass 0 at 1; entering pass 2, it leaves pass 1 at 0.
        Apply(turned && pass % 2 == 0 ? 0 : 1);
        if (!turned && IsAlive())
            Restart();
    }
    if (IsAlive())
        Apply(FractionAt(time));
    if (IsAlive())
        Updated();
    return IsAlive() && time >= GetLength();
}

void Motion::ShowAt(float time) {
    if (_begun && IsAlive())
        Apply(FractionAt(std::max(time, Delay)));
}

int Motion::PassAt(float time) const {
    const int lastPass = Passes == Tween::Forever ? std::numeric_limits<int>::max() : std::max(Passes - 1, 0);
    // With 3 passes of 2 seconds, the end at 6 would give pass 3; it is held at 2, the last.
    return Seconds > 0 ? std::min(ToInt((time - Delay) / Seconds), lastPass) : 0;
}

float Motion::FractionAt(float time) const {
    const int pass = PassAt(time);
    const bool over = time >= GetLength() || Seconds <= 0;
    const float progress = over ? 1 : Clamp01((time - Delay) / Seconds - static_cast<float>(pass));
    return Evaluate(Easing, Loop == LoopType::Yoyo && pass % 2 == 1 ? 1 - progress : progress);
}

void SequenceMotion::Append(std::unique_ptr<Motion> motion) {
    _lastStart = Seconds;
    Insert(Seconds, std::move(motion));
}

void SequenceMotion::Insert(float start, std::unique_ptr<Motion> motion) {
    // An endless child would make the sequence's length infinite.
    if (motion->Passes == Tween::Forever)
        motion->Passes = 1;
    Seconds = std::max(Seconds, start + motion->GetLength());
    // Sorted by start, and after others of the same start, so that children play in the order they
    // came.
    _entries.insert(std::ranges::upper_bound(_entries, start, {}, &Entry::Start), {start, std::move(motion)});
}

void SequenceMotion::Kill() {
    Motion::Kill();
    for (const Entry& entry : _entries)
        entry.Child->Kill();
}

void SequenceMotion::Apply(float fraction) {
    const float time = fraction * Seconds;
    if (time < std::exchange(_time, time)) {
        RewindTo(time);
        return;
    }
    for (size_t index = 0; index < _entries.size() && _entries[index].Start <= time && IsAlive(); ++index) {
        Motion& child = *_entries[index].Child;
        const float start = _entries[index].Start;
        // Measured as Insert measured it, so that no rounding leaves a child short of its end.
        const float childTime = time >= start + child.GetLength() ? child.GetLength() : time - start;
        // A child that is over is marked and not killed, so that a looping sequence can play it
        // again.
        if (!_entries[index].Done && child.IsAlive() && child.PlayTo(childTime)) {
            _entries[index].Done = true;
            child.Completed();
        }
    }
}

void SequenceMotion::Restart() {
    _time = 0;
    RewindTo(0);
    // RewindTo passes over a call of no length at 0, as 0 is not below 0, so the marks are cleared
    // here for all.
    for (Entry& entry : _entries)
        entry.Done = false;
}

void SequenceMotion::RewindTo(float time) {
    // Backwards, so that of two children that set the same value the earlier one has the last
    // word.
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        if (time < entry->Start + entry->Child->GetLength()) {
            entry->Child->ShowAt(time - entry->Start);
            entry->Done = false;
        }
    }
}

} // namespace tillside
