#pragma once

#include <cstdint>

namespace tillside {

// A stream of pseudo-random numbers that is the same for the same seed on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : _state(seed) {}

    // The running application's stream. What is only for looks keeps one of its own, so that a run repeats whether or
    // not it is drawn.
    static RandomSource& Current();

    uint64_t Next();
    // From `min` up to but without `max`; `min` when the range is empty.
    int Below(int min, int max);
    // From `min` to `max`, both included.
    float Between(float min, float max);

private:
    uint64_t _state;
};

} // namespace tillside
