#pragma once

#include "track.h"

#include <string>

namespace sounds {

// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const Samples& samples);

} // namespace sounds
