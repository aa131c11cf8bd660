#pragma once

#include "engine/graphics/batcher.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/raster_workers.h"

namespace tillside {

// Where frames are drawn: a letterboxed picture in a window, or a picture in memory. It keeps Screen up to date.
class Display {
public:
    // A window, as tall as suits the desktop. Throws Error, in one line, when there is no display.
    Display(Vec2 canvasSize, const std::string& title, const Sprite& icon, int rasterThreads = 0);
    // No window, and room for so many pixels.
    Display(Vec2 canvasSize, Vec2 pixels, int rasterThreads = 0);
    ~Display();

    bool HasWindow() const { return _window != nullptr; }
    // Fits the picture into the window as it is now.
    void FollowWindow();
    // Without a window: fits the picture into so many pixels.
    void Resize(Vec2 pixels);
    // The Screen pixel at fractions of the window, from its upper left corner.
    Vec2 ToScreen(Vec2 windowFractions) const;
    // The window's size in the units of its mouse events.
    Vec2 GetWindowSize() const;

    // One frame.
    DrawList& BeginFrame();
    void EndFrame();
    void Present();
    // The window lost what it showed, as when something covered it.
    void ForgetShown();

    // The frame that was drawn last. In a window it lasts only until Present.
    const FrameStatistics& GetStatistics() const { return _batcher.GetStatistics(); }
    // Of the frame that was drawn last: the pixels that differ from the frame before, in whole tiles, which alone are
    // filled and sent to the window.
    int64_t GetRepaintedPixels() const { return _repainted; }
    Bitmap ReadPicture();
    // Until the pictures asked for so far are rasterised, when threads rasterise them beside the frames.
    void WaitForRasters();
    void SavePng(const std::string& path);

private:
    class Window;

    Vec2 _canvasSize;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    // None when each frame rasterises what it draws.
    std::unique_ptr<RasterWorkers> _workers;
    Batcher _batcher;
    DrawList _list;
    Vec2 _pixels;
    // From the window's upper left corner.
    Rect _picture;
    int64_t _repainted = 0;
};

} // namespace tillside
