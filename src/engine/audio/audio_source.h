#pragma once

#include "engine/scene/fields.h"

namespace tillside {

// Plays the files "<name>.wav" below "sounds/". Without a sound device it plays silently.
class AudioSource final : public Component {
public:
    // Its one track, which replaces the one before.
    void Play(std::string_view name, bool loop);
    void Stop();
    bool IsPlaying() const;
    const std::string& GetTrack() const;

    // Any number of these overlap.
    void PlayOneShot(std::string_view name, float volume = 1);

    bool IsMuted() const;
    void SetMuted(bool muted);
    float GetVolume() const;
    void SetVolume(float volume);
};

} // namespace tillside
