#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/raster.h"

#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tillside {

// Threads that rasterise beside the frames, so that no frame waits for a picture's paths to be filled.
//
// A frame asks for a rendering by its key and takes it once it is done. What no frame asks for again is given up: a
// request that waits when a frame ends without asking for it is dropped before it starts, and a rendering that is done
// is kept until the end of the frame after the last that asked for it, a small one for DoneKeptFrames frames.
class RasterWorkers {
public:
    // A text that moves asks for its letters at each of their places within a pixel in turn, a new one each frame, so
    // a letter's rendering waits for the frames to come back to its place; were it given up in the frame after, each
    // would be rendered again and again and never taken. What pulses or bobs crosses into the next size at the top of
    // its swing for a frame or two, once a cycle of up to two seconds, and takes what it asked for in the next. What
    // grows asks for sizes that it never comes back to, and may be large, so only what is as small as a letter waits.
    static constexpr int64_t DoneKeptFrames = 120;
    static constexpr int LargestKeptLonger = 64 * 64;

    // Gives the rendering. It runs on a worker, and may use only what is safe to share, or is its own.
    using Rendering = std::function<Bitmap()>;

    // With no threads, what is asked for is rendered only by WaitForAll.
    explicit RasterWorkers(int threads);
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // As many as suit this machine, leaving a core to the frames.
    static int SuitedToMachine();

    // The rendering, once it is done. Until then none is given, and the first time, `ask()` gives the Rendering.
    template <class Ask>
    std::optional<Bitmap> Take(const RasterKey& key, Ask ask) {
        std::optional<Bitmap> done;
        if (!TryTake(key, done))
            Add(key, ask());
        return done;
    }
    // Drops what was not asked for in this frame.
    void EndFrame();
    // Until all that is asked for is done.
    void WaitForAll();

private:
    struct Job {
        RasterKey Key;
        Rendering Render;
        // The frame that asked for it last.
        int64_t Asked = 0;
        bool Started = false;
        std::optional<Bitmap> Done;
    };

    // False when nothing asked for it yet.
    bool TryTake(const RasterKey& key, std::optional<Bitmap>& done);
    void Add(const RasterKey& key, Rendering render);
    void Work(const std::stop_token& stop);
    // Renders the first job that waits, if any, with the lock held before and after, and adds its texels to `texels`.
    bool RenderNext(std::unique_lock<std::mutex>& lock, int64_t& texels);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable _finished;
    // In the order asked. A job stays where it is while a worker renders it, and goes only from the frame's thread.
    std::list<Job> _jobs;
    int64_t _frame = 0;
    // Whether the C library's heap is the one in use, whose free pages a thread gives back when it runs out of work.
    bool _trimHeap = false;
    std::vector<std::jthread> _threads;
};

} // namespace tillside
