#pragma once

#include "engine/base/app_state.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_WindowEvent;

namespace tillside {

class Display;
class DrawList;
class WindowInput;

struct EngineOptions {
    std::string Title;
    std::string IconSprite;
    // The picture's shape and the size of a screen canvas, in canvas units.
    Vec2 CanvasSize;
    std::vector<std::string> ContentRoots;
    uint64_t Seed = 0;

    // No window and no sound device: frames are drawn only on request, into a picture of this many pixels.
    bool Headless = false;
    Vec2 HeadlessSize{720, 1280};
    // Threads that rasterise pictures beside the frames. With none, a frame rasterises what it is the first to draw, so
    // that what it shows never depends on their timing.
    int RasterThreads = 0;
};

// One running application: its window, its frame loop, and the state behind every static service.
class Engine final : public Object {
public:
    // Throws Error, in one line, when there is no display.
    explicit Engine(EngineOptions options);
    ~Engine() override;

    static Engine& Current();
    // For a process that steps two applications in turns.
    void MakeCurrent();

    // Before anything else in a frame, also while minimised; the place to poll the network.
    Event<> OnFrameBegin;
    // The window was minimised (true) or restored (false).
    Event<bool> OnPause;
    // The window's close button, SIGINT or SIGTERM. Nothing ends until Quit is called.
    enum class QuitSource { Window, Signal };
    Event<QuitSource> OnQuitRequested;
    void RequestQuit(QuitSource source);
    // After the last frame, while everything is still alive.
    Event<> OnQuit;

    // Both take effect when the frame ends.
    void Quit();
    void Restart();
    enum class Outcome { Running, Quit, Restart };
    Outcome GetOutcome() const { return _outcome; }

    // Steps and draws 60 times a second, sleeping in between, until Quit or Restart.
    Outcome Run();
    using FrameClock = std::chrono::steady_clock;
    // Spends the time between frames, up to when the next one is due, on what moves without the game, such as the
    // network's transfers; it returns by then, and the frame sleeps away whatever is left.
    void SetWaitBetweenFrames(std::function<void(FrameClock::time_point due)> wait) {
        _waitBetweenFrames = std::move(wait);
    }

    // One frame without drawing: time, input and pointer, Update, waiting coroutines, tweens, LateUpdate, layout,
    // end-of-frame waits, deferred destruction. While minimised, only OnFrameBegin.
    void Step(float realSeconds);
    // Draws the world and then the screen canvases: on the display, or into a list whose frame has begun.
    void Draw();
    static void Draw(DrawList& list);
    void SetMinimised(bool minimised);
    bool IsMinimised() const { return _minimised; }

    Display& GetDisplay() { return *_display; }

private:
    void Advance(float realSeconds);
    void RaiseQuitOnce();
    void PumpEvents(WindowInput& input);
    void OnWindowEvent(const SDL_WindowEvent& event);

    // Before the states, which may use it until they are gone.
    std::unique_ptr<Display> _display;
    Outcome _outcome = Outcome::Running;
    bool _minimised = false;
    bool _quitRaised = false;
    std::function<void(FrameClock::time_point)> _waitBetweenFrames;
    AppStates _states;
};

// Replaces the process with a fresh run of the same program and arguments.
[[noreturn]] void ExecuteAgain(char** arguments);

} // namespace tillside
