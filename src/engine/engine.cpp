#include "engine/engine.h"

#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/base/random_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/screen_cover.h"
#include "engine/effects/clip_player.h"
#include "engine/frame/time.h"
#include "engine/frame/wait.h"
#include "engine/graphics/display.h"
#include "engine/input/input.h"
#include "engine/input/window_input.h"
#include "engine/scene/scene.h"
#include "engine/stage/camera.h"
#include "engine/tween/tween.h"

#include <SDL_events.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

namespace tillside {
namespace {

using FrameClock = Engine::FrameClock;
using namespace std::chrono_literals;

constexpr FrameClock::duration FrameLength = FrameClock::duration(1s) / 60;
// Often enough for the network's replies and for a signal, and rare enough that a game left minimised for hours
// costs next to nothing: each wake-up costs more than the little that a minimised frame does.
constexpr FrameClock::duration MinimisedFrameLength = 250ms;

struct RunningEngine {
    Engine* Instance = nullptr;
};

// What the screen's canvases hide of the world, kept for its memory.
struct ScreenCovers {
    std::vector<Rect> Rects;
};

// A signal handler can reach nothing but a global.
volatile std::sig_atomic_t quitSignalled = 0;

// Turns SIGINT and SIGTERM into a flag for as long as it lives.
class QuitSignals {
public:
    QuitSignals() : _onInterrupt(std::signal(SIGINT, Note)), _onTerminate(std::signal(SIGTERM, Note)) {}
    ~QuitSignals() {
        std::signal(SIGINT, _onInterrupt);
        std::signal(SIGTERM, _onTerminate);
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool Take() const {
        if (quitSignalled == 0)
            return false;
        quitSignalled = 0;
        return true;
    }

private:
    static void Note(int) { quitSignalled = 1; }

    void (*_onInterrupt)(int);
    void (*_onTerminate)(int);
};

// A fault in one part of a frame must not end the game, and with it the progress that is not saved yet.
template <class... Parts>
void RunEachGuarded(Parts... parts) {
    const auto run = [](auto& part) {
        try {
            part();
        } catch (const std::exception& error) {
            LogError("{}", error.what());
        }
    };
    (run(parts), ...);
}

} // namespace

Engine::Engine(EngineOptions options) {
    AppState<RunningEngine>().Instance = this;
    Canvas::SetWorldView([]() -> std::optional<Affine> {
        const Camera* camera = Camera::Current();
        return camera ? std::optional(camera->WorldToScreen()) : std::nullopt;
    });
    RandomSource::Current() = RandomSource(options.Seed);
    for (const std::string& root : options.ContentRoots)
        Assets::Current().AddRoot(root);

    if (options.Headless) {
        _display = std::make_unique<Display>(options.CanvasSize, options.HeadlessSize, options.RasterThreads);
        return;
    }
    const Sprite icon = options.IconSprite.empty() ? Sprite() : Sprite::Get(options.IconSprite);
    _display = std::make_unique<Display>(options.CanvasSize, options.Title, icon, options.RasterThreads);
    Mixer::Current().Open();
}

Engine::~Engine() {
    MakeCurrent();
    Scenes::Current().UnloadAll();
    Expire();
}

Engine& Engine::Current() {
    Engine* engine = AppState<RunningEngine>().Instance;
    if (!engine)
        throw Error("No engine is running");
    return *engine;
}

void Engine::MakeCurrent() {
    _states.MakeCurrent();
}

void Engine::RequestQuit(QuitSource source) {
    // Whatever the game does before it quits needs frames.
    SetMinimised(false);
    OnQuitRequested(source);
}

void Engine::Quit() {
    _outcome = Outcome::Quit;
}

void Engine::Restart() {
    _outcome = Outcome::Restart;
}

Engine::Outcome Engine::Run() {
    const QuitSignals signals;
    WindowInput input(*_display);
    FrameClock::time_point previous = FrameClock::now();
    FrameClock::time_point due = previous;
    while (_outcome == Outcome::Running) {
        RunEachGuarded([&] { PumpEvents(input); },
                       [&] {
                           if (signals.Take())
                               RequestQuit(QuitSource::Signal);
                       });
        const FrameClock::time_point now = FrameClock::now();
        Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        if (!_minimised && _display->HasWindow()) {
            Draw();
            _display->Present();
        }
        // Late frames are not made up for.
        due = std::max(due + (_minimised ? MinimisedFrameLength : FrameLength), FrameClock::now());
        if (_waitBetweenFrames)
            RunEachGuarded([&] { _waitBetweenFrames(due); });
        std::this_thread::sleep_until(due);
    }
    RaiseQuitOnce();
    return _outcome;
}

void Engine::Step(float realSeconds) {
    RunEachGuarded([this] { OnFrameBegin(); });
    if (!_minimised)
        Advance(realSeconds);
    if (_outcome != Outcome::Running)
        RaiseQuitOnce();
}

void Engine::Advance(float realSeconds) {
    Scenes& scenes = Scenes::Current();
    Time::BeginFrame(realSeconds);
    Input::Current().BeginFrame();
    RunEachGuarded(
        Canvas::FitAllToScreen, Pointer::Dispatch, [&] { scenes.Update(); },
        [] { ResumeWaiters(FramePoint::AfterUpdate); },
        [] { Tweens::AdvanceFrame(Time::Delta(), Time::UnscaledDelta()); }, [&] { scenes.LateUpdate(); },
        Layout::RebuildInvalid, [] { ResumeWaiters(FramePoint::End); }, [&] { scenes.DestroyPending(); });
}

void Engine::Draw() {
    Draw(_display->BeginFrame());
    _display->EndFrame();
}

void Engine::Draw(DrawList& list) {
    // What changed after the frame's layout would otherwise show out of place once.
    RunEachGuarded(ClipPlayer::ShowPending, Canvas::FitAllToScreen, Layout::RebuildInvalid);
    RunEachGuarded(
        [&] {
            const Camera* camera = Camera::Current();
            if (!camera || ScreenCover::FindCanvas())
                return;
            // The world, less what the screen's canvases hide, which they draw later; then the world's canvases.
            std::vector<Rect>& covers = AppState<ScreenCovers>().Rects;
            covers.clear();
            Canvas::AddScreenCovers(covers);
            camera->Draw(list, covers, Canvas::HeadsCanvas);
            Canvas::DrawAll(list, CanvasSpace::World, camera->WorldToScreen());
        },
        [&] { Canvas::DrawAll(list, CanvasSpace::Screen, {}); });
}

void Engine::SetMinimised(bool minimised) {
    if (std::exchange(_minimised, minimised) == minimised)
        return;
    Mixer::Current().SetPaused(minimised);
    OnPause(minimised);
}

void Engine::RaiseQuitOnce() {
    if (!std::exchange(_quitRaised, true))
        RunEachGuarded([this] { OnQuit(); });
}

void Engine::PumpEvents(WindowInput& input) {
    if (!_display->HasWindow())
        return;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT)
            RequestQuit(QuitSource::Window);
        else if (event.type == SDL_WINDOWEVENT)
            OnWindowEvent(event.window);
        else
            input.Translate(event);
    }
}

void Engine::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: SetMinimised(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: _display->FollowWindow(); break;
    case SDL_WINDOWEVENT_EXPOSED: _display->ForgetShown(); break;
    default: break;
    }
}

void ExecuteAgain(char** arguments) {
    std::fflush(nullptr);
    // By its name first: after an update, the running file is the old one.
    execvp(arguments[0], arguments);
    execv("/proc/self/exe", arguments);
    throw Error("Can't start the game again: {}", std::strerror(errno));
}

} // namespace tillside
