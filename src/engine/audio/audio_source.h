#pragma once

#include "engine/audio/mixer.h"
#include "engine/scene/fields.h"

namespace tillside {

// Plays the files "<name>.wav" below "sounds/". Without a sound device it plays silently.
class AudioSource final : public Component {
public:
    // Its one track, which replaces the one before.
    void Play(std::string_view name, bool loop);
    void Stop();
    bool IsPlaying() const;
    const std::string& GetTrack() const { return _track; }

    // Any number of these overlap.
    void PlayOneShot(std::string_view name, float volume = 1);

    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);
    float GetVolume() const { return _volume; }
    void SetVolume(float volume);

    FIELDS(Component, _volume, _muted, _stream)

private:
    struct OneShot {
        Mixer::Voice Voice;
        float Volume;
    };

    void OnDestroy() override;
    float GetLoudness() const { return _muted ? 0 : _volume; }
    void ApplyLoudness() const;

    float _volume = 1;
    bool _muted = false;
    // Its track is read from its file as it plays, rather than kept whole: for the music.
    bool _stream = false;
    std::string _track;
    // By the frame clock, so that it is the same with and without a sound device.
    double _trackEnd = 0;
    std::optional<Mixer::Voice> _trackVoice;
    std::vector<OneShot> _oneShots;
};

} // namespace tillside
