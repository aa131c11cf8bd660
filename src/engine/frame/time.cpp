/*
 * Moves the application's clock once per BeginFrame and reads back what it has summed.
 */
#include "engine/frame/time.h"

#include "engine/base/app_state.h"

#include <algorithm>

namespace tillside {
namespace {

FrameTimes& State() {
    return AppState<FrameTimes>();
}

} // namespace

double Time::Elapsed() {
    return State().Elapsed;
}

double Time::UnscaledElapsed() {
    return State().UnscaledElapsed;
}

int Time::Frame() {
    return State().Frame;
}

float Time::GetScale() {
    return State().Scale;
}

void Time::SetScale(float scale) {
    State().Scale = scale;
}

void Time::BeginFrame(float realSeconds) {
    FrameTimes& clock = State();
    // A stall of 2 seconds counts as a third of a second, and at a scale of 0.5 Elapsed grows by a
    // sixth. Negative time counts as none.
    clock.UnscaledDelta = std::clamp(realSeconds, 0.0f, LongestFrame);
    clock.Delta = clock.UnscaledDelta * clock.Scale;
    clock.Elapsed += clock.Delta;
    clock.UnscaledElapsed += clock.UnscaledDelta;
    ++clock.Frame;
}

} // namespace tillside
