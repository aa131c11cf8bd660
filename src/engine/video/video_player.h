#pragma once

#include "engine/base/event.h"
#include "engine/graphics/bitmap.h"

#include <memory>
#include <string>

namespace tillside {

class VideoReader;

// Plays a local video file into a picture that changes as it plays.
//
// Time comes in through Advance, from the frame clock or a test's fixed step. It decodes one picture ahead, at most one
// in a frame, and nothing while paused or not advanced; a frame that keeps the same picture allocates nothing.
class VideoPlayer {
public:
    VideoPlayer();
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // Opens the file and decodes its first picture; Prepared follows at the next Advance. A file that doesn't decode
    // logs one line and leaves the player failed. Until the video libraries are open, which the first video of a run
    // begins, the player waits, and opens the file at the first Advance that finds them open.
    void Prepare(const std::string& path);
    // Lets the file go: nothing shows and nothing prepares until the next Prepare.
    void Close();
    // Once, when the first picture and the size are known.
    Event<> Prepared;
    bool IsPrepared() const { return _prepared; }
    bool HasFailed() const { return _failed; }
    const std::string& GetPath() const { return _path; }

    void Play();
    void Pause();
    // Pauses and goes back to the first picture.
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Whether the end leads back to the start; otherwise it stops on the last picture.
    void SetLooping(bool looping) { _looping = looping; }
    bool IsLooping() const { return _looping; }
    // Shows the next picture at once, playing or not.
    void StepForward();
    // 1 is the file's own pace.
    void SetPlaybackSpeed(float speed) { _speed = speed > 0 ? speed : 0; }
    float GetPlaybackSpeed() const { return _speed; }

    // Moves the video on by so many seconds of the clock.
    void Advance(float seconds);

    // The picture to show; empty until prepared.
    const Bitmap& GetPicture() const { return _shown; }
    // Counts up whenever the picture changes, so that a copy of it knows when it is stale.
    uint64_t GetPictureVersion() const { return _version; }
    // From 0 for the file's first picture.
    int GetPictureIndex() const { return _index; }
    int GetWidth() const { return _shown.GetWidth(); }
    int GetHeight() const { return _shown.GetHeight(); }
    // How many pictures were decoded so far.
    int64_t GetDecodedCount() const { return _decoded; }

private:
    void Unload();
    void Open();
    bool Decode(Bitmap& into);
    void DecodeAhead();
    void ShowAhead();
    void Fail(std::string_view reason);

    std::unique_ptr<VideoReader> _reader;
    std::string _path;
    Bitmap _shown;
    Bitmap _ahead;
    bool _hasAhead = false;
    // The next picture is the first one again.
    bool _aheadWraps = false;
    bool _atEnd = false;
    int _index = 0;
    uint64_t _version = 0;
    int64_t _decoded = 0;
    double _clock = 0;
    float _speed = 1;
    bool _playing = false;
    bool _looping = false;
    bool _prepared = false;
    bool _announced = false;
    bool _failed = false;
    // Prepared while the video libraries were still opening.
    bool _waitsForLibraries = false;
};

} // namespace tillside
