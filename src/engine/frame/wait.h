#pragma once

#include "engine/base/task.h"

namespace tillside {

// The points of a frame at which waiting coroutines resume, whatever the time scale.
enum class FramePoint { AfterUpdate, End };

struct FrameWait : std::suspend_always {
    FramePoint Point;

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Enqueue(waiter.promise());
    }
    void Enqueue(Coroutine& waiter) const;
};

[[nodiscard]] inline FrameWait NextFrame() {
    return {{}, FramePoint::AfterUpdate};
}

// After this frame's layout.
[[nodiscard]] inline FrameWait EndOfFrame() {
    return {{}, FramePoint::End};
}

[[nodiscard]] Task<> WaitFrames(int frames);
[[nodiscard]] Task<> WaitSeconds(float seconds);
[[nodiscard]] Task<> WaitUnscaledSeconds(float seconds);

// For the frame loop.
void ResumeWaiters(FramePoint point);

} // namespace tillside
