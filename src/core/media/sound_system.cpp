/*
 * Turns cues into playback on two sources, one for music and one for sounds. Sound cues arrive
 * through the shared event, while music is started and stopped by direct calls. The mute settings
 * act twice: a change is passed to both sources, and a new request is dropped while its kind is
 * muted.
 */
#include "core/media/sound_system.h"

#include "core/media/sound_events.h"
#include "core/tools/find.h"

namespace tillside {

REGISTER_COMPONENT(SoundSystem);

void SoundSystem::OnInjected() {
    SoundEvents::OnPlay().Add(this, &SoundSystem::PlaySound);
    _settings->SoundChangedEvent.Add(this, &SoundSystem::UpdateSoundsSettings);
}

void SoundSystem::UpdateSoundsSettings() {
    _sourceMusic->SetMuted(_settings->IsMuteMusic);
    _sourceSound->SetMuted(_settings->IsMuteSound);
}

void SoundSystem::PlaySound(GameSoundType type) {
    const GameSound* sound = FindPlayable(type);
    if (!sound || _settings->IsMuteSound)
        return;
    // The volume belongs to the source that the sounds share, so each cue sets its own before it
    // plays.
    _sourceSound->SetVolume(sound->SoundVolume);
    _sourceSound->PlayOneShot(sound->Clip);
}

void SoundSystem::PlayMusic(GameSoundType type, bool loop) {
    const GameSound* music = FindPlayable(type);
    // A request that is dropped here leaves the present music, and any fade of it, as they are.
    if (!music || _settings->IsMuteMusic)
        return;
    // A fade still running would go on lowering the new music's volume and then stop it, so it
    // ends first.
    _musicFadeTween.Kill();
    _sourceMusic->SetVolume(music->SoundVolume);
    _sourceMusic->Play(music->Clip, loop);
}

void SoundSystem::StopMusic() {
    _sourceMusic->Stop();
}

void SoundSystem::StopMusicWithFade(float fadeDuration) {
    if (!_sourceMusic->IsPlaying())
        return;
    _musicFadeTween.Kill();
    const auto setVolume = [this](float volume) { _sourceMusic->SetVolume(volume); };
    // The fade starts from the volume of this moment, so a second call goes on from where the
    // first had got to, and takes its own full duration.
    _musicFadeTween = Tweens::Float(this, _sourceMusic->GetVolume(), 0, fadeDuration, setVolume)
                          .SetEase(Ease::Linear)
                          .OnComplete({this, &SoundSystem::StopMusic});
}

const GameSound* SoundSystem::FindPlayable(GameSoundType type) const {
    const GameSound* sound = FindBy(_sounds, &GameSound::Type, type);
    // An entry with an empty clip counts as no entry, so callers have only null to check.
    return sound && !sound->Clip.empty() ? sound : nullptr;
}

} // namespace tillside
