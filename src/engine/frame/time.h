#pragma once

#include "engine/base/app_state.h"

namespace tillside {

// What the frame clock of one running application keeps.
struct FrameTimes {
    float Scale = 1;
    float Delta = 0;
    float UnscaledDelta = 0;
    double Elapsed = 0;
    double UnscaledElapsed = 0;
    int Frame = 0;
};

// The frame clock of the running application, in seconds.
class Time {
public:
    // A longer frame counts as this long, so that a stall doesn't throw the game forward.
    static constexpr float LongestFrame = 1.0f / 3;

    // Asked for by nearly everything that moves, some fifty times a frame, so they are read where they are asked.
    static float Delta() { return AppState<FrameTimes>().Delta; }
    static float UnscaledDelta() { return AppState<FrameTimes>().UnscaledDelta; }
    // The sums of those since the start.
    static double Elapsed();
    static double UnscaledElapsed();
    static int Frame();

    // A new scale counts from the next frame.
    static float GetScale();
    static void SetScale(float scale);

    static void BeginFrame(float realSeconds);
};

} // namespace tillside
