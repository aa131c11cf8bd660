#include "engine/frame/time.h"

#include "engine/base/app_state.h"

#include <algorithm>

namespace tillside {
namespace {

struct FrameClock {
    float Scale = 1;
    float Delta = 0;
    float UnscaledDelta = 0;
    double Elapsed = 0;
    double UnscaledElapsed = 0;
    int Frame = 0;
};

FrameClock& State() {
    return AppState<FrameClock>();
}

} // namespace

float Time::Delta() {
    return State().Delta;
}

float Time::UnscaledDelta() {
    return State().UnscaledDelta;
}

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
    FrameClock& clock = State();
    clock.UnscaledDelta = std::clamp(realSeconds, 0.0f, LongestFrame);
    clock.Delta = clock.UnscaledDelta * clock.Scale;
    clock.Elapsed += clock.Delta;
    clock.UnscaledElapsed += clock.UnscaledDelta;
    ++clock.Frame;
}

} // namespace tillside
