/*
 * Renders the background tune as a seamless loop. ComposeMusic takes the bars from GetScore and
 * hands them in order to a Band, which mixes bass, guitar, pad, melody and waves into a looped
 * track sized for that many bars. Sound turns a beat of the current bar into seconds and varies
 * time and gain slightly. Finish adds echoes and sets the level once the last bar is in.
 */
#include "music.h"

#include "instruments.h"

#include <array>
#include <cmath>
#include <random>

namespace sounds {
namespace {

constexpr double BeatsPerMinute = 84;
constexpr double Beat = 60 / BeatsPerMinute;
constexpr double BarLength = 4 * Beat;
constexpr double Peak = 0.5;

// Strings run from low to high and needn't contain the root: CMajor7 has no C among them, and the
// bass supplies it.
struct Chord {
    Pitch Root;
    std::array<Pitch, 4> Strings;
};

constexpr Chord CMajor7{C3, {G3, B3, E4, G4}};
constexpr Chord DMinor7{D3, {A3, C4, F4, A4}};
constexpr Chord EMinor7{E3, {G3, B3, D4, G4}};
constexpr Chord FMajor7{F2, {A3, C4, E4, A4}};
constexpr Chord GSixth{G2, {G3, B3, D4, E4}};
constexpr Chord GSuspended{G2, {G3, C4, D4, G4}};
constexpr Chord AMinor7{A2, {G3, C4, E4, A4}};

struct Note {
    double OnBeat;
    Pitch Tone;
};

struct Bar {
    Chord Harmony;
    std::vector<Note> Melody = {};
};

// The melody rests often, and almost entirely in the last third: a tune that never stops soon wears.
std::vector<Bar> GetScore() {
    // The number of bars sets the loop's length. Keep it a multiple of six, so that the guitar
    // patterns still alternate and the waves still come every third bar across the seam.
    return {
        {CMajor7, {{0, E5}, {1.5, G5}, {2.5, E5}, {3, D5}}},
        {AMinor7, {{0, C5}, {2.5, A4}, {3, C5}}},
        {FMajor7, {{0, E5}, {1.5, C5}, {3, A4}}},
        {GSixth, {{0, D5}}},
        {CMajor7, {{0, E5}, {1.5, G5}, {2.5, A5}, {3, G5}}},
        {AMinor7, {{0, E5}, {2.5, D5}, {3, C5}}},
        {DMinor7, {{0, D5}, {1.5, A4}, {3, C5}}},
        {GSuspended, {{0, D5}}},

        {FMajor7, {{1, A4}, {1.5, C5}, {2, E5}, {3, A5}}},
        {EMinor7, {{0, G5}, {2, E5}}},
        {DMinor7, {{1, A4}, {1.5, C5}, {2, D5}, {3, F5}}},
        {CMajor7, {{0, E5}}},
        {FMajor7, {{0.5, A5}, {1.5, G5}, {2.5, E5}}},
        {EMinor7, {{0.5, G5}, {1.5, E5}, {2.5, D5}}},
        {DMinor7, {{0, C5}, {1.5, A4}, {3, D5}}},
        {GSuspended, {{0, C5}}},

        {AMinor7},
        {FMajor7, {{2, E5}, {3, C5}}},
        {CMajor7},
        {GSixth, {{2, D5}, {3, B4}}},
        {AMinor7},
        {FMajor7, {{2, A4}, {3, C5}}},
        {DMinor7},
        {GSixth, {{3, G4}, {3.5, D5}}},
    };
}

// Plays bars into a loop, with the small unevenness of a human hand.
class Band {
public:
    explicit Band(std::size_t barCount) : _track(Track::Loop(static_cast<double>(barCount) * BarLength)) {}

    void Play(const Bar& bar) {
        PlayBass(bar.Harmony);
        PlayGuitar(bar.Harmony);
        PlayPad(bar.Harmony);
        for (const Note& note : bar.Melody)
            Sound(note.OnBeat, Marimba(note.Tone, 2.5 * Beat), 0.5);
        if (_bar % BarsPerWave == 0)
            Sound(1, Wash(G5, 2.5 * BarLength), 0.06);
        ++_bar;
    }

    Track Finish() {
        // Echoes come first because they change the level that Normalise then sets.
        _track.AddEchoes(0.75 * Beat, 0.2);
        _track.Normalise(Peak);
        return _track;
    }

private:
    static constexpr int BarsPerWave = 3;

    void PlayBass(const Chord& chord) {
        Sound(0, Bass(chord.Root, 2.6 * Beat), 0.36);
        Sound(2.5, Bass(chord.Root, 1.5 * Beat), 0.22);
    }

    void PlayGuitar(const Chord& chord) {
        struct Pluck {
            double OnBeat;
            std::size_t String;
        };
        using Picking = std::array<Pluck, 5>;
        constexpr Picking Rising{{{0.5, 0}, {1, 1}, {1.5, 2}, {2.5, 3}, {3.5, 1}}};
        constexpr Picking Falling{{{0.5, 1}, {1, 3}, {2, 2}, {3, 1}, {3.5, 0}}};
        for (const Pluck& pluck : _bar % 2 == 0 ? Rising : Falling)
            Sound(pluck.OnBeat, Guitar(chord.Strings[pluck.String], 2 * Beat), 0.2);
    }

    void PlayPad(const Chord& chord) {
        // Longer than the bar, so one chord fades while the next swells; in the last bar the
        // excess wraps round to the first.
        for (const Pitch pitch : {chord.Strings[1], chord.Strings[2]})
            Sound(0, Pad(pitch, 1.15 * BarLength), 0.05);
    }

    void Sound(double beat, const Samples& sound, double gain) {
        constexpr double Swing = 0.06 * Beat;
        constexpr double MostDrag = 0.012;
        constexpr double MostSoftening = 0.25;
        const bool offBeat = beat != std::floor(beat);
        // Drag only delays, which keeps the time from falling below zero in the first bar, where
        // CountSamples would convert it to an unsigned count. Beat 1.5 with _bar at 2 falls at
        // 5.714 + 1.071 + 0.043 = 6.829 seconds, plus up to 0.012 of drag.
        const double time = _bar * BarLength + beat * Beat + (offBeat ? Swing : 0) + MostDrag * Waver();
        // Each sound takes two numbers from the sequence, so adding or removing a note shifts the
        // timing and level of those played after it.
        _track.Add(time, sound, gain * (1 - MostSoftening * Waver()));
    }

    // From 0 to 1, in the same sequence on every build.
    double Waver() { return static_cast<double>(_random()) / std::mt19937::max(); }

    Track _track;
    int _bar = 0;
    std::mt19937 _random;
};

} // namespace

Track ComposeMusic() {
    const std::vector<Bar> score = GetScore();
    Band band(score.size());
    for (const Bar& bar : score)
        band.Play(bar);
    return band.Finish();
}

} // namespace sounds
