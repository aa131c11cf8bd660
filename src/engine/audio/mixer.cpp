#include "engine/audio/mixer.h"

#include "engine/assets/assets.h"
#include "engine/base/app_state.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

namespace tillside {
namespace {

// Sounds are kept in memory in the mixer's format, so it is no richer than that of our files.
constexpr int SampleRate = 22050;
constexpr int Speakers = 1;
// 46 ms. The sound thread wakes once for each buffer while it runs.
constexpr int BufferSamples = 1024;
// The device numbers that the sound library hands out.
constexpr SDL_AudioDeviceID LastDeviceId = 16;
constexpr int Channels = 32;
// The voice of the one track that streams, beside the channels.
constexpr int StreamChannel = Channels;
constexpr int AllChannels = -1;
constexpr int AnyGroup = -1;
constexpr int Forever = -1;

// The mixer keeps the number of the device it opened to itself, and it is the only device that the game opens.
SDL_AudioDeviceID FindOpenDevice() {
    for (SDL_AudioDeviceID id = 1; id <= LastDeviceId; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    }
    return 0;
}

} // namespace

Mixer& Mixer::Current() {
    return AppState<Mixer>();
}

Mixer::~Mixer() {
    if (!_open)
        return;
    SetPaused(false);
    _sounds.clear();
    Mix_HaltMusic();
    _stream.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Open() {
    _open = Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Speakers, BufferSamples, nullptr, 0) == 0;
    if (_open) {
        Mix_AllocateChannels(Channels);
        _device = FindOpenDevice();
    } else
        LogInfo("Playing without sound: {}", Mix_GetError());
}

void Mixer::SetPaused(bool paused) {
    if (!_open || std::exchange(_paused, paused) == paused)
        return;
    (paused ? Mix_Pause : Mix_Resume)(AllChannels);
    (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    // A paused device still wakes for every buffer to play silence; one whose lock is held waits for it, and so
    // sleeps for as long as the game is away. The lock is this thread's, so the calls above still take it.
    if (_device == 0)
        return;
    if (paused)
        SDL_LockAudioDevice(_device);
    else
        SDL_UnlockAudioDevice(_device);
}

std::optional<Mixer::Voice> Mixer::Play(const Asset& sound, float volume, bool loop) {
    Mix_Chunk* samples = _open ? Load(sound) : nullptr;
    const int channel = samples ? Mix_GroupAvailable(AnyGroup) : -1;
    if (channel < 0)
        return std::nullopt;
    Mix_Volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, samples, loop ? Forever : 0);
    return Voice{channel, ++_serialByChannel[channel]};
}

std::optional<Mixer::Voice> Mixer::Stream(const Asset& sound, float volume, bool loop) {
    if (!_open)
        return std::nullopt;
    Mix_HaltMusic();
    _stream = {Mix_LoadMUS(sound.File.c_str()), Mix_FreeMusic};
    if (!_stream) {
        LogError("{}: {}", sound.Path, Mix_GetError());
        return std::nullopt;
    }
    Mix_VolumeMusic(RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
    if (Mix_PlayMusic(_stream.get(), loop ? Forever : 1) != 0) {
        LogError("{}: {}", sound.Path, Mix_GetError());
        return std::nullopt;
    }
    return Voice{StreamChannel, ++_serialByChannel[StreamChannel]};
}

bool Mixer::IsSounding(Voice voice) const {
    if (_serialByChannel.at(voice.Channel) != voice.Serial)
        return false;
    return (voice.Channel == StreamChannel ? Mix_PlayingMusic() : Mix_Playing(voice.Channel)) != 0;
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (!IsSounding(voice))
        return;
    const int loudness = RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
    if (voice.Channel == StreamChannel)
        Mix_VolumeMusic(loudness);
    else
        Mix_Volume(voice.Channel, loudness);
}

void Mixer::Stop(Voice voice) {
    if (!IsSounding(voice))
        return;
    if (voice.Channel == StreamChannel)
        Mix_HaltMusic();
    else
        Mix_HaltChannel(voice.Channel);
}

double Mixer::GetLength(const Asset& sound) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(sound.File.c_str(), &format, &samples, &bytes))
        return 0;
    SDL_FreeWAV(samples);
    return bytes * 8.0 / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}

Mix_Chunk* Mixer::Load(const Asset& sound) {
    const auto [entry, isNew] = _sounds.try_emplace(sound.Path);
    if (isNew) {
        entry->second = {Mix_LoadWAV(sound.File.c_str()), Mix_FreeChunk};
        if (!entry->second)
            LogError("{}: {}", sound.Path, Mix_GetError());
    }
    return entry->second.get();
}

} // namespace tillside
