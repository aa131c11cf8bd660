#pragma once

#include "engine/base/log.h"
#include "engine/graphics/batcher.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/raster_workers.h"
#include "support/busiest_level.h"
#include "support/game_driver.h"

namespace tillside {

// The scope of the level that was loaded last, or the project's while there is none.
Container& NewestScope();

// Keeps the log off the console, except for errors: a run that had one measured something else than the game.
class QuietLog {
public:
    QuietLog();
    void RequireNoErrors() const;

private:
    int _errors = 0;
    LogCapture _capture;
};

// What one frame took.
struct FrameCost {
    double Milliseconds = 0;
    int64_t Allocations = 0;
    FrameStatistics Drawn;
    // Pixels of the picture filled anew, when the frames are filled.
    int64_t Refilled = 0;
    // Pixels filled in all, each as often as it was, when the frames are filled.
    int64_t Filled = 0;
    // The processor's time that filling them took.
    double FillMilliseconds = 0;
};

// Where the game is measured: the busiest location, or the level of one of the two kinds of live event.
enum class Place { LastLocation, Festival, Fair };

// How far a frame is drawn: up to where a graphics card would take over, or into pixels by the processor, as a window
// without a card has them. Filled, each picture is rasterised within the frame that asks for it, so that two builds
// fill the same frames.
enum class Drawing { UpToTheCard, Filled };

// The place, fully built and in full swing, under its HUD.
class BusyGame {
public:
    // `arrange` prepares the world before the game starts.
    explicit BusyGame(Place place = Place::LastLocation, const std::function<void(OutsideWorld&)>& arrange = {},
                      Drawing drawing = Drawing::UpToTheCard);

    GameDriver& GetDriver() { return _driver; }
    // The clock and the server that it plays against.
    OutsideWorld& GetWorld() { return _world; }
    // Steps and draws once. What `first` does counts as part of the frame.
    FrameCost RunFrame(const std::function<void()>& first = {});
    void RunFrames(int frames);
    // What the processor filled last, when the frames are filled.
    Bitmap ReadPicture() { return _renderer->ReadPicture(); }

private:
    // By the event window's way in, while the event runs.
    void EnterTheEvent(Place place);
    // Fills the pixels of what the frame drew, and gives how many of the picture were filled anew. Apart, so that a
    // profile can count it alone.
    [[gnu::noinline]] int64_t RunFrameFill();

    Drawing _drawing;
    OutsideWorld _world;
    GameDriver _driver{_world};
    std::unique_ptr<Renderer> _renderer;
    // As in the game, so that a frame costs what it does there.
    RasterWorkers _workers{RasterWorkers::SuitedToMachine()};
    Batcher _batcher{*_renderer};
    DrawList _list{_batcher, DrawList::Settling::AfterOneFrame, _drawing == Drawing::Filled ? nullptr : &_workers};
};

} // namespace tillside
