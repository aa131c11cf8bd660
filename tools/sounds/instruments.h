#pragma once

#include "track.h"

namespace sounds {

// Pitches, in semitones as MIDI numbers them. Music and cues keep to C major, so that they never clash.
// clang-format off
enum Pitch {
                              F2 = 41, G2 = 43, A2 = 45, B2 = 47,
    C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
    C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
    C6 = 84, D6 = 86, E6 = 88, F6 = 89, G6 = 91, A6 = 93, B6 = 95,
    C7 = 96,
};
// clang-format on

// Each instrument gives one sound, `length` seconds long, that starts from silence and ends in it.
using Instrument = Samples (*)(Pitch pitch, double length);

// Struck and plucked.
Samples Marimba(Pitch pitch, double length);
Samples Bell(Pitch pitch, double length);
Samples Coin(Pitch pitch, double length);
Samples Guitar(Pitch pitch, double length);
Samples Bass(Pitch pitch, double length);

// Swelling slowly, to lie under the others.
Samples Pad(Pitch pitch, double length);

// A bubble that slides between two pitches.
Samples Bloop(Pitch from, Pitch to, double length);
// A breath of noise, hissing more as the pitch rises: a swish when short, a wave when long.
Samples Wash(Pitch pitch, double length);

} // namespace sounds
