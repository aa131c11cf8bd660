#pragma once

#include "track.h"

#include <string_view>
#include <vector>

namespace sounds {

// A short sound, named after the GameSoundType that plays it.
struct Cue {
    std::string_view Name;
    Track Sound;
};

std::vector<Cue> ComposeCues();

} // namespace sounds
