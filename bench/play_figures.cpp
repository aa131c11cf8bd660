/*
 * Measures play on a fixed step in a BusyGame: the cost of frames, of filling them, of an hour
 * without drawing, of a crowd and of saves. Each function builds its own game, collects readings
 * in Samples and prints them. Medians are used where a few odd frames should not decide, and the
 * highest reading where the worst frame is the point. Apart from the saves, the work is timed by
 * this thread's processor time, so sleeping or waiting for the core adds nothing.
 */
#include "busy_game.h"
#include "engine/graphics/screen.h"
#include "figures.h"
#include "meters.h"
#include "online/saves/save_system.h"
#include "world/characters/behaviours/character_behaviour_type.h"
#include "world/characters/spawning/character_spawning.h"
#include "world/characters/spawning/characters_factory.h"
#include "world/map/points/map_points_factory.h"
#include "world/map/points/point_view.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace tillside {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int FramesPerMinute = 60 * FramesPerSecond;

// Workers, visitors and strollers in turns, all of them among the desks, where the camera sees them.
void FillUpTo(GameDriver& game, size_t people) {
    constexpr int StrollLegs = 100;
    auto& spawns = game.Get<ISpawnCharacterSystem>();
    const auto& points = game.Get<MapPointsFactory>();
    const auto anyDesk = [&] { return points.GetRandomPoint(PointType::QueueCyclePoint); };
    const auto& present = game.Get<CharactersFactory>().GetCharacters();
    for (size_t count = present.size(); count < people; ++count) {
        if (count % 3 == 0) {
            spawns.SpawnCharacter(CharacterSkin::Character0, CharacterBehaviourType::DefaultWorker, anyDesk());
        } else if (count % 3 == 1) {
            spawns.SpawnCharacter(CharacterSkin::Citizen1, CharacterBehaviourType::DefaultCustomer, anyDesk());
        } else {
            std::vector<PointView*> route(StrollLegs);
            std::ranges::generate(route, anyDesk);
            spawns.SpawnCitizen(route);
        }
    }
}

// Each figure of an event's level says which.
std::string In(Place place, std::string_view figure) {
    switch (place) {
    case Place::Festival: return fmt::format("{}, in the festival", figure);
    case Place::Fair: return fmt::format("{}, in the country fair", figure);
    case Place::LastLocation: break;
    }
    return std::string(figure);
}

} // namespace

void MeasureFrames(Place place) {
    BusyGame game(place);
    Samples times;
    Samples layers;
    Samples drawCalls;
    Samples allocations;
    const Vec2 screen = Screen::GetSize();
    // Five minutes of play, 18000 frames.
    for (int frame = 0; frame < 5 * FramesPerMinute; ++frame) {
        const FrameCost cost = game.RunFrame();
        times.Add(cost.Milliseconds);
        // How many times over the screen is covered: on one of 720 x 1280, the budget of 1.8 is
        // 1658880 pixels.
        layers.Add(static_cast<double>(cost.Drawn.Pixels) / (screen.X * screen.Y));
        drawCalls.Add(cost.Drawn.DrawCalls);
        allocations.Add(static_cast<double>(cost.Allocations));
    }
    Report(In(place, "a frame's logic, layout and draw list, median"), times.Median(), 0.12, "ms");
    // Of 18000 sorted readings this is the one at index 17819, so 180 frames may be slower without
    // showing here.
    Report(In(place, "a frame's logic, layout and draw list, 99th percentile"), times.Percentile(99), 0.35, "ms");
    Report(In(place, "pixels drawn in the fullest frame, against the screen's"), layers.Most(), 1.8, "x");
    Report(In(place, "draw calls in the fullest frame"), drawCalls.Most(), 30);
    // A budget of 0 passes as long as a little more than half of the frames allocate nothing.
    Report(In(place, "heap allocations in the median frame"), allocations.Median(), 0);
}

void MeasureFill(bool paced) {
    constexpr int Frames = 660;
    BusyGame game(Place::LastLocation, {}, Drawing::Filled);
    int64_t refilled = 0;
    int64_t filled = 0;
    Samples frames;
    Samples fills;
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; frame < Frames; ++frame) {
        // A window's frames come a 60th of a second apart, and while the game sleeps in between, the processor's
        // caches lose what the frame before left in them.
        if (paced) {
            // The next time is counted from the last one planned, not from now, so a late frame
            // doesn't push back those after it. A time already past doesn't sleep at all.
            next += std::chrono::microseconds(1'000'000 / FramesPerSecond);
            std::this_thread::sleep_until(next);
        }
        const FrameCost cost = game.RunFrame();
        refilled += cost.Refilled;
        filled += cost.Filled;
        // Milliseconds leaves the fill out, so the two are added for the whole frame.
        frames.Add(cost.Milliseconds + cost.FillMilliseconds);
        fills.Add(cost.FillMilliseconds);
    }
    const Bitmap picture = game.ReadPicture();
    // The picture is hashed as one run of bytes from its first row, which relies on the rows lying
    // one after another without gaps. The hash can be compared between builds that use the same
    // standard library.
    const auto* bytes = reinterpret_cast<const char*>(picture.Row(0));
    const size_t size =
        sizeof(Pixel) * static_cast<size_t>(picture.GetWidth()) * static_cast<size_t>(picture.GetHeight());
    fmt::print("pixels of the picture filled anew, a frame: {}\n", refilled / Frames);
    fmt::print("pixels filled a frame, each as often as it was: {}\n", filled / Frames);
    fmt::print("the last picture's hash: {:016x}\n", std::hash<std::string_view>()({bytes, size}));
    fmt::print("a frame with its fill{}, median: {:.3f} ms; the fill alone: {:.3f} ms\n",
               paced ? ", 60 frames a second" : "", frames.Median(), fills.Median());
}

void MeasureHour(Place place) {
    BusyGame game(place);
    GameDriver& driver = game.GetDriver();
    int saves = 0;
    driver.Get<ISaveSystem>().OnSave.Add(&driver.GetEngine(), [&saves] { ++saves; });
    // 216000 steps in one call. The budget of 1.2 seconds leaves each about 5.6 microseconds.
    const double milliseconds = MillisecondsOf(ThreadSeconds, [&] { driver.Step(60 * FramesPerMinute); });
    // The text is put together after the steps, when `saves` has its final count.
    Report(In(place, fmt::format("an hour of play without drawing, with {} saves", saves)), milliseconds / 1000, 1.2,
           "s");
}

void MeasureCrowd(Place place) {
    constexpr int Frames = FramesPerMinute / 2;
    BusyGame game(place);
    GameDriver& driver = game.GetDriver();
    const size_t people = driver.Get<CharactersFactory>().GetCharacters().size();
    const auto medianFrame = [&](size_t atLeast) {
        Samples times;
        for (int frame = 0; frame < Frames; ++frame) {
            // Tops up those who have left since the last frame. It stands outside RunFrame, so
            // spawning is not part of the time.
            FillUpTo(driver, atLeast);
            times.Add(game.RunFrame().Milliseconds);
        }
        return times.Median();
    };
    // The usual frame has to be measured first, because FillUpTo never takes anyone away. Passing
    // 0 leaves the number as the game has it.
    const double usual = medianFrame(0);
    const double crowded = medianFrame(10 * people);
    // Linear growth would give about 10, so the budget of 12 leaves little room for work that
    // grows with the square of the number.
    Report(In(place, fmt::format("a frame with ten times the characters ({} for {})", 10 * people, people)),
           crowded / usual, 12, "x");
}

// By the wall clock, since a save waits for the disk.
void MeasureSaves() {
    constexpr int Rounds = 200;
    BusyGame game;
    GameDriver& driver = game.GetDriver();
    auto& saves = driver.Get<ISaveSystem>();
    int uploaded = 0;
    saves.OnSaveToCloud.Add(&driver.GetEngine(), [&uploaded] { ++uploaded; });
    Samples local;
    Samples upload;
    for (int round = 0; round < Rounds; ++round) {
        // The play between two saves is not timed.
        driver.RunFor(2);
        local.Add(MillisecondsOf(UnixSeconds, [&] { saves.Save(); }));
        driver.RunFor(2);
        upload.Add(MillisecondsOf(UnixSeconds, [&] { saves.SaveToCloud(); }));
    }
    // Guards the median against calls that returned without uploading. More uploads than rounds
    // are accepted, as the game may make some itself.
    if (uploaded < Rounds)
        throw Error("Only {} of {} uploads were made", uploaded, Rounds);
    Report("a local save, median", local.Median(), 2, "ms");
    Report("packing an upload, with the local save before it, median", upload.Median(), 5, "ms");
}

} // namespace tillside
