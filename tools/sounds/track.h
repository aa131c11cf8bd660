#pragma once

#include <cstddef>
#include <vector>

namespace sounds {

constexpr int SampleRate = 22050;

using Samples = std::vector<float>;

constexpr std::size_t CountSamples(double seconds) {
    return static_cast<std::size_t>(seconds * SampleRate);
}

// A mono recording that sounds are mixed into. All times are in seconds.
class Track {
public:
    // A track that grows to hold whatever is added.
    Track() = default;
    // A track of fixed length. Whatever rings past its end sounds at its start, so it repeats without a seam.
    static Track Loop(double length);

    void Add(double time, const Samples& sound, double gain = 1);

    // Finishing touches.
    void AddEchoes(double spacing, double gain);
    void Normalise(double peak);

    const Samples& GetSamples() const { return _samples; }

private:
    Samples _samples;
    bool _loops = false;
};

} // namespace sounds
