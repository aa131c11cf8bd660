/*
 * Gives those who ask for a sound and the system that plays it one event to share.
 */
#include "core/media/sound_events.h"

#include "engine/base/app_state.h"

namespace tillside {

Event<GameSoundType>& SoundEvents::OnPlay() {
    return AppState<Event<GameSoundType>>();
}

} // namespace tillside
