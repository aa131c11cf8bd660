/*
 * Mixes sounds into one float buffer by plain addition. A growing track extends to fit each sound,
 * while a looped one keeps its size and wraps positions round it.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace sounds {

Track Track::Loop(double length) {
    Track track;
    track._samples.resize(CountSamples(length));
    track._loops = true;
    return track;
}

void Track::Add(double time, const Samples& sound, double gain) {
    std::size_t position = CountSamples(time);
    if (!_loops)
        _samples.resize(std::max(_samples.size(), position + sound.size()));
    // In a growing track the modulo changes nothing, as the resize has made room up to the sound's
    // end.
    for (const float sample : sound)
        _samples[position++ % _samples.size()] += static_cast<float>(sample * gain);
}

void Track::AddEchoes(double spacing, double gain) {
    constexpr int EchoCount = 3;
    // A copy, because Add writes into _samples and echoes must not echo each other. A gain of 0.2
    // gives echoes at 0.2, 0.04 and 0.008.
    const Samples dry = _samples;
    for (int echo = 1; echo <= EchoCount; ++echo)
        Add(spacing * echo, dry, std::pow(gain, echo));
}

void Track::Normalise(double peak) {
    float loudest = 0;
    for (const float sample : _samples)
        loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale from, and the division below would be by zero.
    if (loudest == 0)
        return;
    for (float& sample : _samples)
        sample *= static_cast<float>(peak / loudest);
}

} // namespace sounds
