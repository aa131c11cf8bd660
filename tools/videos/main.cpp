// Films the portraits that content/art/videos.xml lists, each in a gentle motion of its own that loops, as WebM files.

#include "engine/assets/assets.h"
#include "engine/base/app_state.h"
#include "engine/base/numbers.h"
#include "engine/graphics/picture.h"
#include "engine/scene/fields.h"
#include "engine/storage/files.h"
#include "engine/video/video_file.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace tillside {
namespace {

// Breathe rises and falls from the feet; Sway leans from side to side about them, breathing more lightly.
ENUM(Motion, Breathe, Sway);

struct Film {
    std::string Name;
    std::string Portrait;
    Motion Motion = Motion::Breathe;
    Color Backdrop;
    RECORD(Name, Portrait, Motion, Backdrop)
};

// Size is that of the finished films in pixels and applies to every portrait, whatever size it was
// drawn at.
struct Films {
    Vec2 Size;
    int FramesPerSecond = 24;
    float Seconds = 3;
    std::vector<Film> Videos;
    RECORD(Size, FramesPerSecond, Seconds, Videos)
};

// The portrait moved as `motion` has it at `phase`, a turn of the loop from 0 to 1, as SVG of the portrait's size.
std::string Pose(std::string_view portrait, Vec2 size, Motion motion, float phase) {
    // A full turn of the sine, so the pose at phase 1 would equal that at 0 and the loop closes.
    const float wave = std::sin(2 * std::numbers::pi_v<float> * phase);
    const bool sway = motion == Motion::Sway;
    const float breath = sway ? 0.4f : 1.0f;
    // At the top of the wave Breathe stretches the portrait to 1.006 by 1.018, Sway only to 1.0024
    // by 1.0072.
    const Vec2 scale{1 + 0.006f * breath * wave, 1 + 0.018f * breath * wave};
    // Leaning lags the breath by a quarter turn, so the two don't move as one.
    const float lean = sway ? 1.6f * std::cos(2 * std::numbers::pi_v<float> * phase) : 0;
    const Vec2 feet{size.X / 2, size.Y};
    // SVG applies the transforms from right to left: the feet move to the origin, the portrait is
    // scaled and turned about them, then it moves back, so the feet stay in place. The portrait
    // goes in as an argument, so braces in its text aren't taken for placeholders.
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" "
                       "viewBox=\"0 0 {0} {1}\">\n<g transform=\"translate({2} {3}) rotate({4}) scale({5} {6}) "
                       "translate({7} {8})\">\n{9}</g>\n</svg>\n",
                       size.X, size.Y, feet.X, feet.Y, lean, scale.X, scale.Y, -feet.X, -feet.Y, portrait);
}

// The portrait's SVG without its own root, so that it nests.
std::string Inner(const std::string& svg, const std::string& path) {
    const size_t open = svg.find("<svg");
    const size_t start = open == std::string::npos ? open : svg.find('>', open);
    // The last closing tag, so that svg elements nested in the portrait stay whole.
    const size_t end = svg.rfind("</svg>");
    // Covers a missing root, an opening tag that never ends and a self-closing root, which has no
    // closing tag to find.
    if (start == std::string::npos || end == std::string::npos || end < start)
        throw Error("{} is no SVG file", path);
    return svg.substr(start + 1, end - start - 1);
}

// `over`, premultiplied, laid on an opaque colour.
void LayOn(Bitmap& over, Pixel backdrop) {
    for (int y = 0; y < over.GetHeight(); ++y) {
        for (Pixel& pixel : std::span(over.Row(y), static_cast<size_t>(over.GetWidth()))) {
            // The top byte holds the portrait's alpha; what it leaves of 255 is the backdrop's
            // share.
            const uint32_t keep = 255 - (pixel >> 24);
            Pixel result = BlackPixel;
            for (int shift = 0; shift < 24; shift += 8) {
                // The portrait's channel is already multiplied by alpha, so only the backdrop is
                // weighted, and adding 127 rounds to the nearest. At alpha 128, a channel of 64
                // over 200 gives 64 + (200 * 127 + 127) / 255 = 164.
                const uint32_t channel = (pixel >> shift & 0xff) + ((backdrop >> shift & 0xff) * keep + 127) / 255;
                // Without the limit, a sum above 255 would spill into the next channel.
                result |= std::min(channel, 255u) << shift;
            }
            pixel = result;
        }
    }
}

void WriteFilm(const Films& films, const Film& film, const TemporaryFolder& scratch, const std::string& output) {
    const Asset* file = Assets::Current().FindByName("art", film.Portrait, ".svg");
    if (!file)
        throw Error("there is no portrait \"{}\"", film.Portrait);
    const std::string svg = Assets::Current().Read(*file);
    const std::string portrait = Inner(svg, file->Path);
    Vec2 authored;
    const Element root = ParseXml(svg, file->Path);
    FieldReader fields(root);
    fields("width", authored.X);
    fields("height", authored.Y);

    const int width = ToInt(films.Size.X);
    const int height = ToInt(films.Size.Y);
    // Three seconds at 24 frames give 72, and a film too short for one frame still gets one.
    const int frames = std::max(ToInt(std::round(films.Seconds * static_cast<float>(films.FramesPerSecond))), 1);
    // Each pose goes to this one scratch file, which is rewritten before the frame is drawn from
    // it.
    const Asset posed{.Path = "art/" + film.Name + ".svg",
                      .Name = film.Name,
                      .Extension = ".svg",
                      .File = scratch.PathOf(film.Name + ".svg")};
    VideoWriter writer(fmt::format("{}/{}.webm", output, film.Name), width, height, films.FramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        // Dividing by the count leaves phase 1 out: the last of 72 frames is at 71 / 72 and frame
        // 0 follows it, so no pose shows twice at the seam.
        const float phase = static_cast<float>(frame) / static_cast<float>(frames);
        WriteFileAtomically(posed.File, Pose(portrait, authored, film.Motion, phase));
        Bitmap picture = Picture::FromSvg(posed, "")->Rasterise(width, height);
        LayOn(picture, ToPixel(film.Backdrop));
        writer.Add(picture);
    }
    writer.Finish();
}

void WriteFilms(const std::string& output) {
    const Element list = ParseXml(Assets::Current().Read("art/videos.xml"), "art/videos.xml");
    Films films;
    FieldReader::ReadRecord(list, films);
    // One folder serves the films in turn. An error in one leaves the loop, so those listed after
    // it aren't made.
    const TemporaryFolder scratch;
    for (const Film& film : films.Videos)
        WriteFilm(films, film, scratch, output);
}

} // namespace
} // namespace tillside

int main(int count, char** arguments) {
    if (count < 3) {
        fmt::print(stderr, "usage: tillside-videos OUTPUT_FOLDER CONTENT_FOLDER...\n");
        return 2;
    }
    try {
        const tillside::AppStates states;
        // The roots have to be in place before WriteFilms, which reads both the list and the
        // portraits through Assets.
        for (int root = 2; root < count; ++root)
            tillside::Assets::Current().AddRoot(arguments[root]);
        tillside::CreateFolders(arguments[1]);
        tillside::WriteFilms(arguments[1]);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
