/*
 * Builds float and weighted draws on the integer Range, which alone reads the random source.
 */
#include "core/tools/random.h"

#include "engine/base/random_source.h"

#include <cmath>
#include <numeric>

namespace tillside {

float Random::Value() {
    // No more steps than a float can tell apart, or the highest would round up to 1.
    constexpr int Steps = 1 << 24;
    return static_cast<float>(Range(0, Steps)) / Steps;
}

float Random::Range(float min, float max) {
    const float value = min + (max - min) * Value();
    // The sum can round up to the excluded maximum, so it steps back by one float.
    return value == max ? std::nextafter(max, min) : value;
}

int Random::Range(int min, int max) {
    return RandomSource::Current().Below(min, max);
}

int Random::GetRandomItemIndex(std::span<const float> weights) {
    if (weights.empty())
        return -1;
    const float draw = Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    const int last = static_cast<int>(weights.size()) - 1;
    float passed = 0;
    for (int index = 0; index < last; ++index) {
        // With weights 1, 2, 1 and a draw of 2.5, the first is passed and 2 covers the remaining
        // 1.5.
        if (weights[index] >= draw - passed)
            return index;
        passed += weights[index];
    }
    return last;
}

} // namespace tillside
