/*
 * Plays one replaceable track and overlapping one-shots through the current Mixer, keeping their
 * voices so that later changes of volume or muting reach what already sounds. Whether the track is
 * playing is told by the clock, not by the mixer.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/frame/time.h"

namespace tillside {
namespace {

const Asset* FindSound(std::string_view name) {
    const Asset* sound = Assets::Current().FindByName("sounds", name, ".wav");
    if (!sound)
        LogError("There is no sound \"{}\"", name);
    return sound;
}

} // namespace

REGISTER_COMPONENT(AudioSource);

void AudioSource::Play(std::string_view name, bool loop) {
    // Comes before the look-up, so an unknown name still silences the previous track.
    Stop();
    const Asset* sound = FindSound(name);
    if (!sound)
        return;
    _track = name;
    // Set whether or not the mixer gives a voice. A looping track ends only through Stop.
    _trackEnd = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledElapsed() + Mixer::GetLength(*sound);
    Mixer& mixer = Mixer::Current();
    _trackVoice = _stream ? mixer.Stream(*sound, GetLoudness(), loop) : mixer.Play(*sound, GetLoudness(), loop);
}

void AudioSource::Stop() {
    _trackEnd = 0;
    if (const auto voice = std::exchange(_trackVoice, std::nullopt))
        Mixer::Current().Stop(*voice);
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledElapsed() < _trackEnd;
}

void AudioSource::PlayOneShot(std::string_view name, float volume) {
    const Asset* sound = FindSound(name);
    // A muted one-shot is dropped, whereas a muted track runs on at volume 0 and is heard again
    // after unmuting.
    if (!sound || _muted)
        return;
    Mixer& mixer = Mixer::Current();
    std::erase_if(_oneShots, [&mixer](const OneShot& shot) { return !mixer.IsSounding(shot.Voice); });
    // The shot's own volume is kept for rescaling: 0.5 sounds at 0.4 under a source volume of 0.8,
    // and at 0.25 once that drops to 0.5.
    if (const auto voice = mixer.Play(*sound, volume * GetLoudness(), false))
        _oneShots.push_back({*voice, volume});
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    ApplyLoudness();
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplyLoudness();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::ApplyLoudness() const {
    Mixer& mixer = Mixer::Current();
    if (_trackVoice)
        mixer.SetVolume(*_trackVoice, GetLoudness());
    for (const OneShot& shot : _oneShots)
        mixer.SetVolume(shot.Voice, shot.Volume * GetLoudness());
}

} // namespace tillside
