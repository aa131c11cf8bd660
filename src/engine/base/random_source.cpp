/*
 * Steps a 64-bit state by a fixed amount per draw and scrambles a copy of it, which Below and
 * Between scale to their ranges.
 */
#include "engine/base/random_source.h"

#include "engine/base/app_state.h"

namespace tillside {

RandomSource& RandomSource::Current() {
    return AppState<RandomSource>();
}

// SplitMix64.
uint64_t RandomSource::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Below(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, since the span may not fit an int. From -2 to 3 the count is 5, and
    // remainders 0 to 4 give -2 to 2.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float RandomSource::Between(float min, float max) {
    constexpr uint64_t Steps = 1 << 24;
    // The remainder can equal Steps, which makes the fraction exactly 1.
    const double fraction = static_cast<double>(Next() % (Steps + 1)) / Steps;
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

} // namespace tillside
