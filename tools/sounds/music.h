#pragma once

#include "track.h"

namespace sounds {

// The promenade tune: a slow guitar, a sparse marimba and distant waves, in a loop of a little over a minute.
Track ComposeMusic();

} // namespace sounds
