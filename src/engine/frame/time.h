#pragma once

namespace tillside {

// The frame clock of the running application, in seconds.
class Time {
public:
    // A longer frame counts as this long, so that a stall doesn't throw the game forward.
    static constexpr float LongestFrame = 1.0f / 3;

    static float Delta();
    static float UnscaledDelta();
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
