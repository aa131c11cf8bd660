#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <utility>

namespace sounds {
namespace {

constexpr double Pi = std::numbers::pi;
// The shortest fade that doesn't click.
constexpr double ShortestFade = 0.003;

// One sine of a timbre.
struct Partial {
    double Ratio;   // to the note's frequency
    double Level;   // at the start
    double Damping; // by the end of the note the level has fallen by e to this power
};

// How far a sine of this pitch turns in one sample, in radians.
double GetPhaseStep(double pitch) {
    constexpr double ConcertA = 440;
    constexpr double SemitonesPerOctave = 12;
    return 2 * Pi * ConcertA * std::exp2((pitch - static_cast<double>(A4)) / SemitonesPerOctave) / SampleRate;
}

void Fade(Samples& sound, double in, double out) {
    const std::size_t rise = std::min(CountSamples(in), sound.size());
    const std::size_t fall = std::min(CountSamples(out), sound.size());
    const auto ramp = [](std::size_t step, std::size_t steps) {
        const float part = static_cast<float>(step) / static_cast<float>(steps);
        return part * part * (3 - 2 * part);
    };
    for (std::size_t i = 0; i < rise; ++i)
        sound[i] *= ramp(i, rise);
    for (std::size_t i = 0; i < fall; ++i)
        sound[sound.size() - 1 - i] *= ramp(i, fall);
}

// Each sample of a dying sine follows from the two before it, which is far cheaper than sin and exp.
void AddDyingSine(Samples& sound, double phaseStep, const Partial& partial) {
    const double kept = std::exp(-partial.Damping / static_cast<double>(sound.size()));
    const double feedback = 2 * kept * std::cos(phaseStep);
    double current = 0;
    double next = partial.Level * kept * std::sin(phaseStep);
    for (float& sample : sound) {
        sample += static_cast<float>(current);
        current = std::exchange(next, feedback * next - kept * kept * current);
    }
}

Samples Ring(Pitch pitch, double length, double attack, std::initializer_list<Partial> partials) {
    Samples sound(CountSamples(length));
    for (const Partial& partial : partials) {
        // A partial above half the sample rate would fold back as a false, lower note.
        if (const double phaseStep = GetPhaseStep(pitch) * partial.Ratio; phaseStep < Pi)
            AddDyingSine(sound, phaseStep, partial);
    }
    Fade(sound, attack, length / 3);
    return sound;
}

} // namespace

Samples Marimba(Pitch pitch, double length) {
    return Ring(pitch, length, ShortestFade, {{1, 1, 5}, {2, 0.08, 9}, {4, 0.18, 26}});
}

Samples Bell(Pitch pitch, double length) {
    return Ring(pitch, length, ShortestFade, {{1, 1, 4.5}, {2, 0.25, 7}, {3, 0.08, 10}, {4.2, 0.04, 18}});
}

Samples Coin(Pitch pitch, double length) {
    return Ring(pitch, length, ShortestFade, {{1, 1, 6}, {2.76, 0.22, 11}, {5.4, 0.06, 20}});
}

Samples Guitar(Pitch pitch, double length) {
    return Ring(pitch, length, 2 * ShortestFade, {{1, 1, 4}, {2, 0.35, 7}, {3, 0.14, 11}, {4, 0.05, 16}});
}

Samples Bass(Pitch pitch, double length) {
    return Ring(pitch, length, 5 * ShortestFade, {{1, 1, 2.2}, {2, 0.4, 4}, {3, 0.1, 7}});
}

Samples Pad(Pitch pitch, double length) {
    // Two sines a hair apart beat slowly, which warms the tone.
    return Ring(pitch, length, length / 3, {{1, 1, 0.3}, {1.003, 0.4, 0.3}, {2, 0.12, 0.8}});
}

Samples Bloop(Pitch from, Pitch to, double length) {
    Samples sound(CountSamples(length));
    double phase = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(sound.size());
        phase += GetPhaseStep(std::lerp(static_cast<double>(from), static_cast<double>(to), progress));
        sound[i] = static_cast<float>(std::sin(phase));
    }
    Fade(sound, ShortestFade, length - ShortestFade);
    return sound;
}

Samples Wash(Pitch pitch, double length) {
    // A fixed seed, so that every build makes the same files.
    std::minstd_rand random(pitch);
    const double smoothing = 1 - std::exp(-GetPhaseStep(pitch));
    Samples sound(CountSamples(length));
    double once = 0;
    double twice = 0;
    for (float& sample : sound) {
        const double noise = 2 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        once = std::lerp(once, noise, smoothing);
        twice = std::lerp(twice, once, smoothing);
        // Smoothing takes level away as well as hiss; the division gives it back.
        sample = static_cast<float>(twice / std::sqrt(smoothing));
    }
    Fade(sound, length * 0.4, length * 0.6);
    return sound;
}

} // namespace sounds
