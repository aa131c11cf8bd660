#pragma once

#include "core/settings/game_settings.h"
#include "core/vocabulary/game_sound_type.h"
#include "engine/audio/audio_source.h"
#include "engine/container/inject.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace tillside {

// The clip that a cue plays.
struct GameSound {
    GameSoundType Type{};
    std::string Clip;
    float SoundVolume = 0.5f;

    RECORD(Type, Clip, SoundVolume)
};

// Plays the music and the sounds, as far as the player's settings allow. A cue without a clip plays nothing.
class SoundSystem final : public Component {
public:
    FIELDS(Component, _sounds)

    // Sounds may overlap.
    void PlaySound(GameSoundType type);

    void PlayMusic(GameSoundType type, bool loop = true);
    void StopMusic();
    void StopMusicWithFade(float fadeDuration);

private:
    void OnInjected() override;
    void UpdateSoundsSettings();
    const GameSound* FindPlayable(GameSoundType type) const;

    Inject<GameSettings> _settings{this};
    Ref<AudioSource> _sourceMusic{this, "Music"};
    Ref<AudioSource> _sourceSound{this, "Sounds"};
    std::vector<GameSound> _sounds;
    Tween _musicFadeTween;
};

} // namespace tillside
