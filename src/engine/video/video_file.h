#pragma once

#include "engine/graphics/bitmap.h"

#include <memory>
#include <string>

namespace tillside {

// Reads the pictures of a video file one after another, as opaque Bitmap pixels.
class VideoReader {
public:
    // Null, with the reason in `error`, when the file can't be read or holds no video that decodes.
    static std::unique_ptr<VideoReader> Open(const std::string& path, std::string& error);
    // Opens the decoding libraries now, on this thread. Empty, or why they can't serve.
    static std::string OpenLibraries();
    // Whether the libraries are open, or known not to serve. Opening them takes longer than a frame, so the first
    // call that finds them closed opens them on a thread of its own.
    static bool AreLibrariesReady();
    ~VideoReader();
    VideoReader(const VideoReader&) = delete;
    VideoReader& operator=(const VideoReader&) = delete;

    int GetWidth() const;
    int GetHeight() const;
    // How long each picture shows.
    double GetFrameSeconds() const;

    // Writes the next picture over `into`, which keeps its memory once it has the video's size. False at the end, or
    // when the rest of the file doesn't decode.
    bool ReadNext(Bitmap& into);
    // Back to the first picture.
    bool Rewind();

private:
    struct State;
    explicit VideoReader(std::unique_ptr<State> state);
    bool Receive(Bitmap& into);

    std::unique_ptr<State> _state;
};

// Writes pictures into a WebM file, as VP9.
class VideoWriter {
public:
    // Throws Error.
    VideoWriter(const std::string& path, int width, int height, int framesPerSecond);
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // Of the writer's size; throws Error.
    void Add(const Bitmap& picture);
    // Flushes what the encoder holds and closes the file; throws Error.
    void Finish();

private:
    struct State;
    void Drain(bool flush);

    std::unique_ptr<State> _state;
};

} // namespace tillside
