#pragma once

#include "core/vocabulary/game_sound_type.h"
#include "engine/base/event.h"

namespace tillside {

// How buttons, windows and touches ask for a sound without holding the sound system.
class SoundEvents {
public:
    static void Play(GameSoundType type) { OnPlay()(type); }
    static Event<GameSoundType>& OnPlay();
};

} // namespace tillside
