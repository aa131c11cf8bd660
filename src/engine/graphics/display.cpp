/*
 * Starts SDL's video, opens the window if there is to be one, and fits a picture of the canvas's
 * proportions into the pixels available. Each change of size goes through Resize, which also tells
 * Screen. A frame runs from BeginFrame, which hands out the draw list, through EndFrame, which
 * finishes the list and then the renderer, to Present.
 */
#include "engine/graphics/display.h"

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/graphics/native.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tillside {
namespace {

constexpr int TallestWindow = 1280;
constexpr int ShortestWindow = 320;
// For the title bar and some air.
constexpr int DesktopMargin = 72;
constexpr int IconSide = 128;

// The first part of SDL to start and the last to end, so it also ends what the parts share.
class VideoSystem {
public:
    // The hints come before SDL_InitSubSystem, which reads the choice of driver. When a
    // constructor throws its destructor doesn't run, so each failure after SDL has started calls
    // SDL_Quit itself.
    VideoSystem() {
        if (NamesNoDisplay())
            throw Error("There is no display to open a window on");
        if (CannotReachWayland())
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        // SDL then leaves SIGINT and SIGTERM alone instead of turning them into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The click that brings the window into focus also arrives as a click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            // Copied first, since the text belongs to SDL, which is about to shut down.
            const std::string reason = SDL_GetError();
            SDL_Quit();
            throw Error("There is no display to open a window on: {}", reason);
        }
        if (FellBackOnNothing()) {
            SDL_Quit();
            throw Error("There is no display to open a window on");
        }
    }
    ~VideoSystem() { SDL_Quit(); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;

private:
    // SDL would try each of its drivers, and some complain on the way in lines of their own.
    static bool NamesNoDisplay() {
#ifdef __linux__
        return IsUnset("DISPLAY") && IsUnset("WAYLAND_DISPLAY") && IsUnset("SDL_VIDEODRIVER");
#else
        return false;
#endif
    }

    // Without a runtime folder a relative Wayland name leads nowhere.
    static bool CannotReachWayland() {
#ifdef __linux__
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // An absolute name such as /run/wayland-0 needs no runtime folder, so it may still be
        // tried.
        return IsUnset("SDL_VIDEODRIVER") && IsUnset("XDG_RUNTIME_DIR") && (wayland == nullptr || *wayland != '/');
#else
        return false;
#endif
    }

    static bool IsUnset(const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr || *value == '\0';
    }

    // Without a display SDL picks a driver that shows nothing, and the game would run unseen.
    static bool FellBackOnNothing() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver that was asked for by name, as for a run without a screen, is accepted.
        return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    }
};

// In window units: a usable height of 1080 gives 1008, one of 2160 is held to 1280, and an unknown
// one gives 640.
int ChooseWindowHeight() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return TallestWindow / 2;
    return std::clamp(desktop.h - DesktopMargin, ShortestWindow, TallestWindow);
}

std::unique_ptr<Renderer> CreateRenderer(SDL_Window& window) {
    std::unique_ptr<Renderer> accelerated = Renderer::CreateAccelerated(window);
    return accelerated ? std::move(accelerated) : Renderer::CreateSoftware(&window);
}

std::unique_ptr<RasterWorkers> WorkersOf(int threads) {
    return threads > 0 ? std::make_unique<RasterWorkers>(threads) : nullptr;
}

} // namespace

class Display::Window {
public:
    // The window is created hidden, so that its icon can be set before it is first seen.
    Window(const std::string& title, float aspect) {
        const auto widthFor = [aspect](int height) { return RoundToInt(static_cast<float>(height) * aspect); };
        const int height = ChooseWindowHeight();
        _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthFor(height),
                                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
        if (!_window)
            throw Error("Can't open a window: {}", SDL_GetError());
        SDL_SetWindowMinimumSize(_window.get(), widthFor(ShortestWindow), ShortestWindow);
    }

    SDL_Window& Get() const { return *_window; }

    // Takes SDL's measuring function, so that one method serves both pixels and window units. At
    // least 1 each way keeps later divisions by the size defined.
    Vec2 Measure(void (*measure)(SDL_Window*, int*, int*)) const {
        int width = 0;
        int height = 0;
        measure(_window.get(), &width, &height);
        return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    }

private:
    // Declared before the window, so that it is destroyed after it: SDL must outlive what it
    // created.
    VideoSystem _video;
    Owned<SDL_Window, SDL_DestroyWindow> _window;
};

// The members are built in the order of their declaration, which matters here: the renderer needs
// the window, the batcher the renderer, and the list the batcher and the workers. They are
// destroyed in reverse.
Display::Display(Vec2 canvasSize, const std::string& title, const Sprite& icon, int rasterThreads)
    : _canvasSize(canvasSize),
      _window(std::make_unique<Window>(title, canvasSize.X / canvasSize.Y)),
      _renderer(CreateRenderer(_window->Get())),
      _workers(WorkersOf(rasterThreads)),
      _batcher(*_renderer),
      _list(_batcher, DrawList::Settling::AfterOneFrame, _workers.get()) {
    if (icon)
        SDL_SetWindowIcon(&_window->Get(), AsSdlSurface(icon.GetPicture()->Rasterise(IconSide, IconSide)).get());
    SDL_ShowWindow(&_window->Get());
    FollowWindow();
}

// There may be no frame before to settle sizes, so what stands upright and may snap lands on whole
// pixels from the first frame.
Display::Display(Vec2 canvasSize, Vec2 pixels, int rasterThreads)
    : _canvasSize(canvasSize),
      _renderer(Renderer::CreateSoftware(nullptr)),
      _workers(WorkersOf(rasterThreads)),
      _batcher(*_renderer),
      _list(_batcher, DrawList::Settling::AtOnce, _workers.get()) {
    Resize(pixels);
}

// Defined here because Window is an incomplete type in the header, where its unique_ptr could not
// be destroyed.
Display::~Display() = default;

void Display::FollowWindow() {
    Resize(_window->Measure(SDL_GetWindowSizeInPixels));
}

void Display::Resize(Vec2 pixels) {
    // The height settles the scale, and the width follows it to the nearest pixel.
    const float aspect = _canvasSize.X / _canvasSize.Y;
    // The half pixel allows for the width's rounding: at 4:3, 1001 pixels across allow a height of
    // 751, whose width of 1001.33 rounds to 1001. Without it the height would be 750.
    const float height = std::max(std::min(pixels.Y, std::floor((pixels.X + 0.5f) / aspect)), 1.0f);
    const Vec2 size{std::max(std::min(pixels.X, std::round(height * aspect)), 1.0f), height};
    // Whole pixels, so an odd one left over goes to the right or the bottom. A canvas of 800 by
    // 600 in 1000 by 600 pixels gets its corner at 100, 0.
    const Vec2 corner{std::floor((pixels.X - size.X) / 2), std::floor((pixels.Y - size.Y) / 2)};
    _pixels = pixels;
    _picture = {corner, corner + size};
    Screen::SetSize(size, height / _canvasSize.Y);
}

// Turns the vertical axis over: with that same picture, fractions of 0.5 and 0.25 give the point
// 500, 150 and so the Screen pixel 400, 450. Points on the bars beside the picture come out beyond
// its edges.
Vec2 Display::ToScreen(Vec2 windowFractions) const {
    const Vec2 point = windowFractions * _pixels;
    return {point.X - _picture.Min.X, _picture.Max.Y - point.Y};
}

// On a dense display these units are larger than pixels, so this can differ from `_pixels`.
Vec2 Display::GetWindowSize() const {
    return _window ? _window->Measure(SDL_GetWindowSize) : _pixels;
}

// The renderer gets the picture's place in the window, the list only its size, so what is drawn
// counts from the picture's own corner.
DrawList& Display::BeginFrame() {
    _renderer->BeginFrame(_picture);
    _list.BeginFrame(_picture.Size());
    return _list;
}

void Display::EndFrame() {
    _list.EndFrame();
    _repainted = _renderer->EndFrame();
}

void Display::ForgetShown() {
    _renderer->ForgetShown();
}

void Display::Present() {
    _renderer->Present();
}

Bitmap Display::ReadPicture() {
    return _renderer->ReadPicture();
}

void Display::WaitForRasters() {
    if (_workers)
        _workers->WaitForAll();
}

// With a window, call it after EndFrame and before Present, as ReadPicture requires.
void Display::SavePng(const std::string& path) {
    ReadPicture().SavePng(path);
}

} // namespace tillside
