// Draws the portraits that content/art/portraits.xml lists, as SVG files put together from a skeleton's own parts.

#include "engine/assets/assets.h"
#include "engine/base/app_state.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/skeleton/rig.h"
#include "engine/storage/files.h"

#include <algorithm>
#include <cstdio>

namespace tillside {
namespace {

// One way to cut a picture out of the figure.
struct Frame {
    // Follows the sitter's name in the file name, so it must differ between frames, or one picture
    // overwrites another.
    std::string Suffix;
    // The part of the figure to show, in the figure's units with Y up.
    Rect View;
    // Width and height of the picture. The width alone sets the zoom, so the proportions should
    // match those of View for the picture to show just that part.
    Vec2 Size;
    // Slots that are not drawn.
    std::vector<std::string> Without;
    RECORD(Suffix, View, Size, Without)
};

struct Sitter {
    std::string Name;
    std::string Skin;
    RECORD(Name, Skin)
};

// Each sitter is drawn once in each frame: 3 sitters and 2 frames make 6 files.
struct Portraits {
    std::string Skeleton;
    std::vector<Frame> Frames;
    std::vector<Sitter> Sitters;
    RECORD(Skeleton, Frames, Sitters)
};

// A sprite's file, recoloured, as a group with the sprite's pivot at `place`. SVG has Y down, the figure Y up.
std::string DrawPart(std::string_view sprite, const Affine& place) {
    // In "hat#ff0000", "hat" names the file and "#ff0000", with its "#", replaces each
    // currentColor. Without a "#", substr takes the whole name and the colours stay.
    const size_t hash = sprite.find('#');
    const Asset* file = Assets::Current().FindByName("art", sprite.substr(0, hash), ".svg");
    if (!file)
        throw Error("there is no sprite \"{}\"", sprite);
    std::string svg = Assets::Current().Read(*file);
    if (hash != std::string_view::npos)
        svg = ReplaceAll(std::move(svg), "currentColor", sprite.substr(hash));

    const Element root = ParseXml(svg, file->Path);
    FieldReader fields(root);
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    fields("width", size.X);
    fields("height", size.Y);
    fields("data-pivot", pivot);

    const Affine flip{.YAxis = {0, -1}};
    // Read from right to left: turn the sprite Y up, move its pivot to the origin, place it, and
    // turn the result Y down again. For a 40 by 20 sprite with a pivot of 0.5, 0.5 the move is
    // (-20, 10), so its centre (20, 10), flipped to (20, -10), lands on (0, 0).
    const Affine map = flip * place * Affine{.Origin = size * (Vec2{0, 1} - pivot)} * flip;
    // SVG's matrix takes the X axis, the Y axis and then the offset, in this order.
    return fmt::format("<g transform=\"matrix({} {} {} {} {} {})\">\n{}</g>\n", map.XAxis.X, map.XAxis.Y, map.YAxis.X,
                       map.YAxis.Y, map.Origin.X, map.Origin.Y, svg);
}

std::string DrawPortrait(const Rig& rig, const Rig::Skin& skin, const Frame& frame) {
    // One zoom serves both directions, so the figure is never stretched. A view 50 wide in a
    // picture 200 wide gives 4.
    const float zoom = frame.Size.X / frame.View.Width();
    // Brings the view's top left corner to the origin. With the corner at (-25, 90) and a zoom of
    // 4 the offset is (100, -360), and the corner ends at (0, 0). Points below it get a negative
    // Y, which the last flip in DrawPart makes positive.
    const Affine toPicture = Affine::From(-frame.View.At({0, 1}) * zoom, 0, {zoom, zoom});
    std::string svg =
        fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n",
                    frame.Size.X, frame.Size.Y);

    Pose pose;
    pose.Take(rig);
    // SVG paints in document order, so a later slot covers the earlier ones.
    for (const Rig::Slot& slot : rig.Slots) {
        // Only the first attachment of a slot is drawn, so each slot needs at least one. An empty
        // sprite name leaves the slot out.
        const std::string sprite = skin.SpriteOf(slot.Attachments.front());
        if (!sprite.empty() && std::ranges::find(frame.Without, slot.Name) == frame.Without.end())
            svg += DrawPart(sprite, toPicture * pose.Of(slot).ToFigure);
    }
    return svg + "</svg>\n";
}

void WritePortraits(const std::string& folder) {
    const Element list = ParseXml(Assets::Current().Read("art/portraits.xml"), "art/portraits.xml");
    Portraits portraits;
    FieldReader::ReadRecord(list, portraits);
    const Asset* rigFile = Rig::FindFile(portraits.Skeleton);
    if (!rigFile)
        throw list.Place.Fail("there is no such skeleton");
    const Rig rig = Rig::Read(*rigFile);

    for (const Sitter& sitter : portraits.Sitters) {
        // Looked up sitter by sitter, so an unknown skin stops the run after the files of earlier
        // sitters are written.
        const Rig::Skin* skin = FindNamed(rig.Skins, sitter.Skin);
        if (!skin)
            throw list.Place.Fail(fmt::format("there is no skin \"{}\"", sitter.Skin));
        for (const Frame& frame : portraits.Frames)
            WriteFileAtomically(fmt::format("{}/{}{}.svg", folder, sitter.Name, frame.Suffix),
                                DrawPortrait(rig, *skin, frame));
    }
}

} // namespace
} // namespace tillside

int main(int count, char** arguments) {
    // The exit code is 2 for wrong usage and 1 for a failure while drawing.
    if (count != 3) {
        fmt::print(stderr, "usage: tillside-portraits CONTENT_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        const tillside::AppStates states;
        // The list and the sprites are found by paths relative to this root, so it must be added
        // before WritePortraits reads them.
        tillside::Assets::Current().AddRoot(arguments[1]);
        tillside::WritePortraits(arguments[2]);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
