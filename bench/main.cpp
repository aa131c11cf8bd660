#include "busy_game.h"
#include "engine/base/error.h"
#include "figures.h"

namespace tillside {
namespace {

// One part to a process, so that none finds the memory or the caches as another left them.
void RunPart(const std::vector<std::string>& words) {
    const auto is = [&](std::string_view part, size_t arguments = 0) {
        return words.size() == arguments + 1 && words[0] == part;
    };
    // The figures of play are taken in the last location, with "event" in the festival's level, or with "fair" in the
    // country fair's.
    const auto place = [&] {
        if (words.size() == 1)
            return Place::LastLocation;
        return words[1] == "fair" ? Place::Fair : Place::Festival;
    };
    const auto isPlay = [&](std::string_view part) {
        return is(part) || (is(part, 1) && (words[1] == "event" || words[1] == "fair"));
    };
    if (isPlay("frames"))
        MeasureFrames(place());
    else if (isPlay("hour"))
        MeasureHour(place());
    else if (isPlay("crowd"))
        MeasureCrowd(place());
    else if (is("fill") || (is("fill", 1) && words[1] == "paced"))
        MeasureFill(words.size() == 2);
    else if (is("windows"))
        MeasureWindows();
    else if (is("window", 1))
        MeasureWindow(words[1]);
    else if (is("saves"))
        MeasureSaves();
    else if (is("prepare", 1))
        PrepareDesktopSave(words[1]);
    else if (is("desktop", 2))
        MeasureDesktop(words[1], std::stod(words[2]));
    else if (is("window-real", 1))
        MeasureRealWindow(words[1]);
    else
        throw Error(
            "Give one of: frames, hour, crowd (each with event, fair or neither), fill (paced or not), windows, "
            "window NAME, saves, prepare DIR, desktop DIR LAUNCH_TIME, window-real DIR");
}

} // namespace
} // namespace tillside

int main(int count, char** arguments) {
    try {
        tillside::QuietLog log;
        tillside::RunPart({arguments + 1, arguments + count});
        log.RequireNoErrors();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tillside-bench: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
