/*
 * Drives pictures from a VideoReader against a clock, with two bitmaps: the one on show and one
 * decoded ahead. Advance adds scaled time, swaps the spare in once a frame's length has passed,
 * and then refills it. DecodeAhead fills the spare and sets flags, while ShowAhead moves the index
 * and the version. A failure drops the reader and clears _prepared, which Stop, StepForward and
 * Advance check before they touch the reader.
 */
#include "engine/video/video_player.h"

#include "engine/base/log.h"
#include "engine/video/video_file.h"

#include <algorithm>
#include <utility>

namespace tillside {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Close() {
    Unload();
    _playing = false;
}

void VideoPlayer::Unload() {
    _reader.reset();
    _path.clear();
    _hasAhead = _aheadWraps = _atEnd = false;
    _prepared = _announced = _failed = _waitsForLibraries = false;
    _index = 0;
    _clock = 0;
}

void VideoPlayer::Prepare(const std::string& path) {
    // _playing outlives this, so Play may come before Prepare, and the file then runs once it is
    // open.
    Unload();
    _path = path;
    if (!VideoReader::AreLibrariesReady()) {
        _waitsForLibraries = true;
        return;
    }
    Open();
}

void VideoPlayer::Open() {
    std::string error;
    _reader = VideoReader::Open(_path, error);
    if (!_reader)
        return Fail(error);
    if (!Decode(_shown))
        return Fail("its first picture doesn't decode");
    _prepared = true;
    ++_version;
}

void VideoPlayer::Play() {
    if (_atEnd && !_hasAhead)
        Stop();
    _playing = true;
}

void VideoPlayer::Pause() {
    _playing = false;
}

void VideoPlayer::Stop() {
    _playing = false;
    _clock = 0;
    // On the first picture a rewind would change nothing, and one decoded ahead stays usable. A
    // file of one picture ends at index 0 too, hence the look at _atEnd.
    if (!_prepared || (_index == 0 && !_atEnd))
        return;
    _hasAhead = _aheadWraps = _atEnd = false;
    if (!_reader->Rewind() || !Decode(_shown))
        return Fail("it doesn't go back to its start");
    _index = 0;
    ++_version;
}

void VideoPlayer::StepForward() {
    if (!_prepared)
        return;
    if (!_hasAhead)
        DecodeAhead();
    if (_hasAhead)
        ShowAhead();
    _clock = 0;
}

void VideoPlayer::Advance(float seconds) {
    if (_waitsForLibraries && VideoReader::AreLibrariesReady()) {
        _waitsForLibraries = false;
        Open();
    }
    if (!_prepared)
        return;
    if (!_announced) {
        // Set before the event goes out: a listener that prepares another file may leave _prepared
        // true, but Unload has cleared _announced.
        _announced = true;
        Prepared();
        // A listener may have prepared another file, or stopped.
        if (!_prepared || !_announced)
            return;
    }
    if (!_playing)
        return;
    const double frame = _reader->GetFrameSeconds();
    _clock += static_cast<double>(seconds) * _speed;
    // With frames of 0.04 s, a clock of 0.05 shows one picture and carries 0.01 over. After a
    // hitch to 1.0 the rest of 0.96 is cut to 0.04.
    if (_clock >= frame) {
        if (_hasAhead) {
            ShowAhead();
            // A picture that came late isn't made up for with a burst of others.
            _clock = std::min(_clock - frame, frame);
        } else if (_atEnd) {
            _playing = false;
            _clock = 0;
        }
    }
    // Comes after the swap, so the freed bitmap is refilled in the same call. An end found here
    // stops play only when the last picture has had its time.
    if (_playing && !_hasAhead && !_atEnd)
        DecodeAhead();
}

bool VideoPlayer::Decode(Bitmap& into) {
    if (!_reader->ReadNext(into))
        return false;
    ++_decoded;
    return true;
}

void VideoPlayer::DecodeAhead() {
    if (Decode(_ahead)) {
        _hasAhead = true;
        _aheadWraps = false;
        return;
    }
    if (!_looping) {
        _atEnd = true;
        return;
    }
    if (!_reader->Rewind() || !Decode(_ahead))
        return Fail("it doesn't go back to its start");
    _hasAhead = _aheadWraps = true;
}

void VideoPlayer::ShowAhead() {
    std::swap(_shown, _ahead);
    _hasAhead = false;
    _atEnd = false;
    _index = _aheadWraps ? 0 : _index + 1;
    ++_version;
}

// _path stays, so GetPath still names the file that failed.
void VideoPlayer::Fail(std::string_view reason) {
    LogWarning("Can't play the video {}: {}", _path, reason);
    _failed = true;
    _prepared = _playing = false;
    _reader.reset();
}

} // namespace tillside
