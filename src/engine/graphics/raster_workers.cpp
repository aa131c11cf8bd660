#include "engine/graphics/raster_workers.h"

#include "engine/base/log.h"

#include <malloc.h>

#include <algorithm>

namespace tillside {
namespace {

// Renderings of so many texels in all since the heaps were last trimmed make a trim worth its cost: it goes through
// every heap of the process, the frames' too, and a letter or a small icon leaves next to nothing to give back.
constexpr int64_t TexelsWorthATrim = 128 * 128;

} // namespace

RasterWorkers::RasterWorkers(int threads) {
    // The C library gives each new thread a heap of its own, up to eight to a core, and each keeps what its rasterising
    // used at its largest: with three workers that was some 8 MB more at the peak, all resident at once when they
    // rasterise together. So there are two in all, which the threads share; a thread waits for one only while another
    // allocates from it.
    constexpr int Heaps = 2;
    // Where the C library's heap serves malloc, mallopt sets it up, if it isn't yet, and says 1. Where another
    // allocator stands in for malloc but not for malloc_trim, as the address checker does, mallopt says 0 and the C
    // library's heap holds nothing and may never have been set up: malloc_trim would set it up on its first call, which
    // is not safe on several threads at once.
    _trimHeap = mallopt(M_ARENA_MAX, Heaps) != 0;
    // Blocks from this size on, such as renderings and textures of their own, are mapped apart and given back as soon
    // as they are freed. Left to itself, the C library raises that bar to the largest such block freed so far, soon a
    // rendering as large as the screen, and from then on keeps them in the heaps, where their pages stay resident.
    constexpr int LargestHeapBlock = 256 * 1024;
    if (_trimHeap)
        mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    for (int thread = 0; thread < threads; ++thread)
        _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

RasterWorkers::~RasterWorkers() {
    for (std::jthread& thread : _threads)
        thread.request_stop();
    _wake.notify_all();
    // Each thread joins here, after the rendering it has begun, so that no job outlives the pictures it draws.
    _threads.clear();
}

int RasterWorkers::SuitedToMachine() {
    constexpr int Most = 3;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, Most);
}

bool RasterWorkers::TryTake(const RasterKey& key, std::optional<Bitmap>& done) {
    const std::lock_guard lock(_mutex);
    const auto job = std::ranges::find(_jobs, key, &Job::Key);
    if (job == _jobs.end())
        return false;
    job->Asked = _frame;
    if (job->Done) {
        done = std::move(job->Done);
        _jobs.erase(job);
    }
    return true;
}

void RasterWorkers::Add(const RasterKey& key, Rendering render) {
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back({.Key = key, .Render = std::move(render), .Asked = _frame});
    }
    _wake.notify_one();
}

void RasterWorkers::EndFrame() {
    const std::lock_guard lock(_mutex);
    if (_jobs.empty()) {
        ++_frame;
        return;
    }
    std::erase_if(_jobs, [&](const Job& job) {
        if (!job.Done)
            return !job.Started && job.Asked < _frame;
        const bool isSmall = job.Done->GetWidth() * job.Done->GetHeight() <= LargestKeptLonger;
        return _frame - job.Asked >= (isSmall ? DoneKeptFrames : 1);
    });
    ++_frame;
}

void RasterWorkers::WaitForAll() {
    std::unique_lock lock(_mutex);
    // The waiting thread helps, so that a pool of no threads still gets there.
    int64_t texels = 0;
    while (RenderNext(lock, texels)) {
    }
    _finished.wait(lock,
                   [&] { return std::ranges::all_of(_jobs, [](const Job& job) { return job.Done.has_value(); }); });
}

void RasterWorkers::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // Rendered since this thread last trimmed the heaps.
    int64_t untrimmed = 0;
    while (true) {
        if (RenderNext(lock, untrimmed))
            continue;
        // The workers' heap keeps what a rendering used at its largest.
        if (untrimmed >= TexelsWorthATrim && _trimHeap) {
            lock.unlock();
            malloc_trim(0);
            lock.lock();
            untrimmed = 0;
            continue;
        }
        if (!_wake.wait(lock, stop, [&] { return std::ranges::find(_jobs, false, &Job::Started) != _jobs.end(); }))
            return;
    }
}

bool RasterWorkers::RenderNext(std::unique_lock<std::mutex>& lock, int64_t& texels) {
    const auto next = std::ranges::find(_jobs, false, &Job::Started);
    if (next == _jobs.end())
        return false;
    // The job stays where it is until it is done: only the frame's thread removes jobs, and never a running one.
    Job& job = *next;
    job.Started = true;
    lock.unlock();
    Bitmap rendering;
    try {
        rendering = job.Render();
    } catch (const std::exception& error) {
        LogError("A picture could not be rasterised: {}", error.what());
        rendering = Bitmap(1, 1);
    }
    texels += static_cast<int64_t>(rendering.GetWidth()) * rendering.GetHeight();
    lock.lock();
    job.Done = std::move(rendering);
    _finished.notify_all();
    return true;
}

} // namespace tillside
