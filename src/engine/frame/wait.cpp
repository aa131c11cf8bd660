/*
 * Keeps suspended coroutines in a list for each application, and resumes them when the frame loop
 * reaches their point. The timed waits are loops over NextFrame that compare a clock with an end
 * fixed at the call.
 */
#include "engine/frame/wait.h"

#include "engine/base/app_state.h"
#include "engine/frame/time.h"

namespace tillside {
namespace {

struct Waiter {
    Handle<Coroutine> Waiting;
    FramePoint Point;
    int FirstFrame;
};

struct Waiters {
    std::vector<Waiter> All;
};

Task<> WaitUntil(double (*clock)(), double end) {
    while (clock() < end)
        co_await NextFrame();
}

} // namespace

void FrameWait::Enqueue(Coroutine& waiter) const {
    // A coroutine that waits during Update in frame 7 resumes in frame 8, though frame 7 has yet
    // to reach AfterUpdate. An End wait may finish in the same frame.
    if (waiter.Suspend())
        AppState<Waiters>().All.push_back({&waiter, Point, Time::Frame() + (Point == FramePoint::AfterUpdate ? 1 : 0)});
}

void ResumeWaiters(FramePoint point) {
    std::vector<Waiter>& waiters = AppState<Waiters>().All;
    // Those that begin to wait during the walk are left for the next one.
    for (size_t index = 0, count = waiters.size(); index < count; ++index) {
        // Fetched anew for each index, because a resumed coroutine may add a waiter and move the
        // vector's storage. The entry is emptied before Resume and not touched after it.
        Waiter& waiter = waiters[index];
        if (waiter.Waiting && waiter.Point == point && waiter.FirstFrame <= Time::Frame())
            std::exchange(waiter.Waiting, nullptr)->Resume();
    }
    std::erase_if(waiters, [](const Waiter& waiter) { return !waiter.Waiting; });
}

Task<> WaitFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        co_await NextFrame();
}

Task<> WaitSeconds(float seconds) {
    return WaitUntil(&Time::Elapsed, Time::Elapsed() + seconds);
}

Task<> WaitUnscaledSeconds(float seconds) {
    return WaitUntil(&Time::UnscaledElapsed, Time::UnscaledElapsed() + seconds);
}

} // namespace tillside
