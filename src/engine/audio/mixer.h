#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace tillside {

struct Asset;

// The running application's sound device. Until it is opened, and where there is none, nothing sounds.
class Mixer {
public:
    static Mixer& Current();
    ~Mixer();

    void Open();
    void SetPaused(bool paused);

    // One playing of a sound. Once that has ended, the calls below do nothing.
    struct Voice {
        int Channel;
        int Serial;
    };
    std::optional<Voice> Play(const Asset& sound, float volume, bool loop);
    // The same for a long track, such as the music, which is read from its file as it plays rather than kept whole.
    // One streams at a time, and the next takes its place.
    std::optional<Voice> Stream(const Asset& sound, float volume, bool loop);
    bool IsSounding(Voice voice) const;
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);

    // In seconds, with or without a device.
    static double GetLength(const Asset& sound);

private:
    Mix_Chunk* Load(const Asset& sound);

    bool _open = false;
    bool _paused = false;
    // 0 where the device's number could not be found; it is then paused but not held.
    uint32_t _device = 0;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> _sounds;
    std::shared_ptr<_Mix_Music> _stream;
    std::map<int, int> _serialByChannel;
};

} // namespace tillside
