#include "engine/assets/assets.h"
#include "engine/base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/display.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/raster_workers.h"
#include "engine/graphics/screen.h"
#include "engine/storage/files.h"
#include "engine/text/text.h"
#include "support/engine/engine_test.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <latch>
#include <optional>
#include <utility>
#include <vector>

namespace tillside {
namespace {

constexpr uint32_t Black = 0x000000;
constexpr uint32_t White = 0xffffff;
constexpr uint32_t Red = 0xff0000;
constexpr uint32_t Blue = 0x0000ff;
constexpr Vec2 ScreenSize{200, 200};

// One canvas unit is one pixel, and the art is written by the test.
class Drawing : public EngineTest {
protected:
    Drawing() : EngineTest({.CanvasSize = ScreenSize, .Headless = true, .HeadlessSize = ScreenSize}) {
        AddArt("square",
               "<svg width='20' height='20' color='#fff'><path d='M0 0h20v20H0z' fill='currentColor'/></svg>");
        AddArt("flag", "<svg width='20' height='20'><path d='M0 0h20v20H0z' fill='#00f'/>"
                       "<path d='M0 0h10v10H0z' fill='#f00'/></svg>");
        AddArt("frame", "<svg width='30' height='30' data-slice='10'><path d='M0 0h30v30H0z' fill='#f00'/>"
                        "<path d='M5 5h20v20H5z' fill='#00f'/></svg>");
        AddArt("ring", "<svg width='30' height='30' data-slice='10'>"
                       "<path d='M0 0h30v30H0zM5 5v20h20V5z' fill='#f00' fill-rule='evenodd'/></svg>");
        // Opaque to within two units of its sides, between its corners.
        AddArt("plate", "<svg width='30' height='30' data-slice='10' data-opaque='2 2 2 2'>"
                        "<rect x='1' y='1' width='28' height='28' rx='8' fill='#f00'/></svg>");
        // The same with rounder corners, which its slices hold whole.
        AddArt("pill", "<svg width='60' height='60' data-slice='25' data-opaque='2 2 2 2'>"
                       "<rect x='1' y='1' width='58' height='58' rx='20' fill='#f00'/></svg>");
        // Clear margins of 50, 150 to the right, and opaque for certain 50 further in.
        AddArt("slab", "<svg width='600' height='400' data-opaque='100 100 200 100'>"
                       "<path d='M50 50h400v300H50z' fill='#f00'/></svg>");
        AddArt("badge", "<svg width='72' height='72' data-slice='35'>"
                        "<rect x='3' y='3' width='66' height='66' rx='32' fill='#f00'/></svg>");
        AddArt("dot", "<svg width='40' height='40'><path d='M15 15h10v10H15z' fill='#f00'/></svg>");
        // A square ring, ten thick, and a round one with a spot that tells its top from its bottom.
        AddArt("loop", "<svg width='100' height='100'>"
                       "<path d='M0 0h100v100H0zM10 10v80h80V10z' fill='#f00' fill-rule='evenodd'/></svg>");
        AddArt("hoop", "<svg width='100' height='100'><circle cx='50' cy='50' r='45' fill='none' stroke='#f00' "
                       "stroke-width='6'/><circle cx='22' cy='30' r='5' fill='#0f0'/></svg>");
        AddArt("torn", "<svg width='20' height='20'>\n<g>\n</svg>");
        AddArt("sizeless", "\n<svg/>");
        AddArt("overfilled", "<svg width='20' height='20'\n data-opaque='10 0 10 0'/>");
        // A post, opaque from its top to its bottom between 50 and 150 across.
        AddArt("post", "<svg width='200' height='100' data-opaque='50 0 50 0'>"
                       "<path d='M40-10h120v120H40z' fill='#f00'/></svg>");
        Assets::Current().AddRoot(_folder.GetPath());
    }

    void AddArt(std::string_view name, std::string_view svg) {
        WriteFileAtomically(_folder.PathOf(fmt::format("art/{}.svg", name)), svg);
    }

    int CountPixelsOtherThan(uint32_t color) {
        engine.Draw();
        const Bitmap picture = engine.GetDisplay().ReadPicture();
        const std::span pixels(picture.Row(0), picture.Row(picture.GetHeight()));
        return static_cast<int>(pixels.size() - std::ranges::count(pixels, color | BlackPixel));
    }

    TemporaryFolder _folder;
};

TEST_F(Drawing, ImagesCoverWhatTheirModeAndFillSay) {
    struct Case {
        std::string_view Image;
        Vec2 Pixel;
        uint32_t Expected;
    };
    const Case cases[] = {
        {"sprite='flag' size='100'", {99, 100}, Red},
        {"sprite='flag' size='100'", {100, 100}, Blue},
        {"sprite='flag' size='100' scale='-1 1'", {100, 100}, Red},
        {"sprite='flag' size='100' rotation='90'", {75, 75}, Red},
        {"sprite='flag' size='200 100'", {49, 120}, Black},
        {"sprite='flag' size='200 100' mode='Cover'", {0, 149}, Red},
        {"sprite='flag' size='200' mode='Tiled'", {45, 55}, Red},
        {"sprite='flag' size='100' grey='true'", {75, 125}, 0x4c4c4c},
        {"sprite='square#ff0000' size='100'", {100, 100}, Red},
        {"sprite='square' size='100' color='#ff000080'", {100, 100}, 0x800000},
        {"sprite='frame' size='200'", {4, 100}, Red},
        {"sprite='frame' size='200'", {5, 100}, Blue},
        {"sprite='frame' size='200' borderScale='2'", {9, 100}, Red},
        {"sprite='frame' size='200' fill='0.5'", {99, 100}, Red},
        {"size='200' fill='0.25' fillFrom='Top'", {100, 150}, White},
        {"size='200' fill='0.25' fillFrom='Top'", {100, 149}, Black},
        {"size='200' fill='0.6' fillFrom='Radial'", {90, 20}, White},
        {"size='200' fill='0.6' fillFrom='Radial'", {20, 90}, Black},
    };
    for (const auto& [image, pixel, expected] : cases) {
        Node& root = Show(fmt::format("<Canvas><Image {}/></Canvas>", image));
        EXPECT_EQ(ColorAt(pixel), expected) << image << " at " << pixel.X << ", " << pixel.Y;
        root.SetActive(false);
    }
}

TEST_F(Drawing, TilesAndSlicesLeaveNoSeamAndDoNotOverlap) {
    for (const std::string_view image : {"sprite='square#0000ff' mode='Tiled'", "sprite='frame'"}) {
        for (const std::string_view place : {"scale='1.137' pos='0.3 0.6'", "scale='0.91' rotation='17'"}) {
            Node& root =
                Show(fmt::format("<Canvas><Image size='400' color='#ffffff80' {} {}/></Canvas>", image, place));
            EXPECT_EQ(CountPixelsOtherThan(0x000080), 0) << image << place;
            root.SetActive(false);
        }
    }
}

// A badge's middle is two units wide, which rounds to no pixel at all at some sizes: measured first at such a size,
// it must still be drawn at the others, or a cross of what lies behind shows through it.
TEST_F(Drawing, AThinMiddleWithNoPixelAtTheFirstSizeIsDrawnAtTheOthers) {
    for (const float scale : {22.0f / 72, 1.0f, 0.5192f, 1.37f}) {
        Node& root = Show(fmt::format("<Canvas><Image sprite='badge' size='72' scale='{}'/></Canvas>", scale));
        for (const Vec2 pixel : {Vec2{100, 100}, Vec2{98, 100}, Vec2{100, 102}})
            EXPECT_EQ(ColorAt(pixel), Red) << scale << " at " << pixel.X << ", " << pixel.Y;
        root.SetActive(false);
    }
}

TEST_F(Drawing, ASliceIsDrawnOnlyWhereItShowsAnything) {
    constexpr int Side = 200;
    constexpr int Border = 10;
    constexpr int Ring = 5;
    constexpr int Middle = Side - 2 * Border;
    for (const std::string_view sprite : {"frame", "ring"}) {
        Node& root = Show(fmt::format("<Canvas><Image sprite='{}' size='{}'/></Canvas>", sprite, Side));
        engine.Draw();
        const int64_t pixels = engine.GetDisplay().GetStatistics().Pixels;
        if (sprite == "frame") {
            EXPECT_EQ(pixels, Side * Side);
        } else {
            // The corners whole; of each side, no more than a few pixels beyond the ring; of the middle, nothing.
            EXPECT_GT(pixels, Side * Side - (Side - 2 * Ring) * (Side - 2 * Ring));
            EXPECT_LE(pixels, 4 * Border * Border + 4 * Middle * (Ring + 3));
        }
        for (const auto& [pixel, color] : {std::pair{Vec2{2, 100}, Red},
                                           {{Ring - 1, 100}, Red},
                                           {{100, Side - Ring}, Red},
                                           {{Side - Ring, 100}, Red},
                                           {{Ring, 100}, sprite == "ring" ? Black : Blue},
                                           {{100, 100}, sprite == "ring" ? Black : Blue}})
            EXPECT_EQ(ColorAt(pixel), color) << sprite << " at " << pixel.X << ", " << pixel.Y;
        root.SetActive(false);
    }
}

TEST_F(Drawing, ASliceCutToWhatItShowsLosesNothingAtOtherSizes) {
    constexpr int Ring = 5;
    constexpr int Side = 150;
    constexpr int Start = (ScreenSize.X - Side) / 2;
    // The first size rasterised is the one that the slices are measured at.
    for (const float scale : {1.0f, 0.6f, 1.7f, 2.6f}) {
        Node& root =
            Show(fmt::format("<Canvas><Image sprite='ring' size='{}' borderScale='{}'/></Canvas>", Side, scale));
        engine.Draw();
        const Bitmap picture = engine.GetDisplay().ReadPicture();
        root.SetActive(false);
        // Whole pixels of the ring, short of its edges, on each of the four sides; and clear just inside it.
        const int inner = static_cast<int>(std::floor(Ring * scale)) - 1;
        const auto at = [&](int x, int y) { return picture.Row(y)[x] & White; };
        for (int along = Start + 30; along < Start + Side - 30; along += 9) {
            for (int across = 0; across < inner; ++across) {
                for (const uint32_t color : {at(Start + across, along), at(Start + Side - 1 - across, along),
                                             at(along, Start + across), at(along, Start + Side - 1 - across)})
                    ASSERT_EQ(color, Red) << scale << ": " << across << " in, at " << along;
            }
            EXPECT_EQ(at(Start + inner + 3, along), Black) << scale;
        }
    }
}

// The camera shows ten world units across the screen: twenty pixels to a unit, a fifth of a pixel to an authored one.
TEST_F(Drawing, WhatAnOpaqueImageHidesInTheWorldIsLeftOut) {
    const auto drawWithFront = [&](bool opaque) {
        Node& root = Show(fmt::format("<Node><Camera viewSize='5'/><SortGroup layer='Backdrop'>"
                                      "<Image sprite='square#0000ff' mode='Tiled' size='900'/>"
                                      "<Image sprite='square#ff0000' mode='Tiled' size='300 1100' opaque='{}'/>"
                                      "</SortGroup></Node>",
                                      opaque));
        engine.Draw();
        const int64_t pixels = engine.GetDisplay().GetStatistics().Pixels;
        for (const auto& [pixel, color] : {std::pair{Vec2{69, 100}, Blue},
                                           {{70, 100}, Red},
                                           {{129, 100}, Red},
                                           {{130, 100}, Blue},
                                           {{100, 15}, Red},
                                           {{40, 15}, Blue}})
            EXPECT_EQ(ColorAt(pixel), color) << "at " << pixel.X << ", " << pixel.Y << (opaque ? ", opaque" : "");
        root.SetActive(false);
        return pixels;
    };
    const int64_t all = drawWithFront(false);
    // The back is 180 pixels high, and cut where the front begins and ends, less a pixel to each side.
    EXPECT_EQ(drawWithFront(true), all - (60 - 2) * 180);
}

// On whole pixels, a picture is drawn as the pieces of its rendering that show anything, and looks as it would whole.
TEST_F(Drawing, TheClearPartsOfAPictureAreLeftOut) {
    struct Case {
        std::string_view Sprite;
        int Side;
        int64_t Least;
        int64_t Most;
    };
    const Case cases[] = {
        // The dot's 50 pixels, and no texel more, which only a filter would read.
        {"dot", 200, 50 * 50, 50 * 50},
        // The top and bottom rows, and the sides between them.
        {"loop", 100, 2 * 100 * 10 + 2 * 10 * 80, 2 * 100 * 10 + 2 * 10 * 80},
        // The ring's own 1,700 pixels and some of what lies clear beside them: under half of its rectangle.
        {"hoop", 100, 1700, 100 * 100 / 2},
    };
    for (const auto& [sprite, side, least, most] : cases) {
        Node& root = Show(fmt::format("<Canvas><Image sprite='{}' size='{}'/></Canvas>", sprite, side));
        engine.Draw();
        const int64_t pixels = engine.GetDisplay().GetStatistics().Pixels;
        EXPECT_GE(pixels, least) << sprite;
        EXPECT_LE(pixels, most) << sprite;
        const Bitmap picture = engine.GetDisplay().ReadPicture();
        const Bitmap rendering = Sprite::Get(sprite).GetPicture()->Rasterise(side, side);
        const int corner = (static_cast<int>(ScreenSize.X) - side) / 2;
        int differ = 0;
        for (int y = 0; y < picture.GetHeight(); ++y) {
            for (int x = 0; x < picture.GetWidth(); ++x) {
                const bool within = x >= corner && x < corner + side && y >= corner && y < corner + side;
                const Pixel expected = within ? rendering.Row(y - corner)[x - corner] : 0;
                differ += (picture.Row(y)[x] & White) != (expected & White) ? 1 : 0;
            }
        }
        EXPECT_EQ(differ, 0) << sprite;
        root.SetActive(false);
    }
}

// Rectangles of one bitmap that hold every pixel that shows, or lies within their reach of one that shows, each once,
// and no more than is worth a rectangle.
TEST(ShownPieces, HoldAllThatShowsAndLeaveOutWideClearParts) {
    struct Case {
        std::string_view Name;
        int Side;
        std::function<bool(int, int)> Shows;
        int Spared;
        int Reach;
        size_t Pieces;
        int64_t MostArea;
    };
    const auto ring = [](int x, int y) {
        const float distance = std::hypot(static_cast<float>(x) - 49.5f, static_cast<float>(y) - 49.5f);
        return distance >= 40 && distance < 46;
    };
    const Case cases[] = {
        {"nothing", 20, [](int, int) { return false; }, 256, 0, 0, 0},
        {"a square", 20, [](int x, int y) { return x >= 5 && x < 15 && y >= 3 && y < 17; }, 256, 0, 1, 10 * 14},
        // For a filter, a pixel more all round, but not past the bitmap's edge.
        {"a square at the edge", 20, [](int x, int y) { return x < 15 && y >= 3 && y < 17; }, 256, 1, 1, 16 * 16},
        // Two dots, one above the other to the left: a piece for each costs less than their rectangle.
        {"two dots", 100, [](int x, int y) { return (x < 20 && y < 20) || (x >= 60 && x < 100 && y >= 60 && y < 100); },
         256, 0, 2, 20 * 20 + 40 * 40},
        // Cut to its line within a few pixels, in bands of a few rows, and in two where the middle is clear.
        {"a ring", 100, ring, 64, 0, 40, 3000},
        {"a ring, with what a filter reads around it", 100, ring, 64, 1, 40, 3800},
        // Drawn whole, since no piece spares enough.
        {"a ring, cut for nothing less than a million", 100, ring, 1'000'000, 0, 1, 92 * 92},
    };
    for (const auto& [name, side, shows, spared, reach, count, most] : cases) {
        const auto reached = [&](int x, int y) {
            for (int nearY = std::max(0, y - reach); nearY <= std::min(side - 1, y + reach); ++nearY) {
                for (int nearX = std::max(0, x - reach); nearX <= std::min(side - 1, x + reach); ++nearX) {
                    if (shows(nearX, nearY))
                        return true;
                }
            }
            return false;
        };
        Bitmap bitmap(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                bitmap.Row(y)[x] = shows(x, y) ? ToPixel(Color{1, 0, 0, 0.5f}) : 0;
        }
        const std::vector<Rect> pieces = bitmap.FindShownPieces(spared, reach);
        if (count == 1)
            EXPECT_EQ(pieces.size(), 1u) << name;
        else
            EXPECT_LE(pieces.size(), count) << name;
        int64_t area = 0;
        for (const Rect& piece : pieces)
            area += static_cast<int64_t>(piece.Width() * piece.Height());
        EXPECT_LE(area, most) << name;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const auto holding =
                    std::ranges::count_if(pieces, [&](const Rect& piece) { return piece.Contains(centre); });
                ASSERT_EQ(holding, reached(x, y) ? 1 : std::min<int64_t>(holding, 1))
                    << name << " at " << x << ", " << y;
            }
        }
    }
}

// What a cover hides is left out, and nothing of the picture changes.
TEST_F(Drawing, AnOpaqueImageHidesWhatIsDrawnBeforeIt) {
    struct Case {
        std::string_view Scene;
        int64_t Hidden;
    };
    // A key: a face over its lip of plain colour, ten pixels lower. The lip is cut around the face's middle and a pixel
    // around it, 82 pixels wide, up from 19 pixels.
    constexpr std::string_view Key = "<Canvas><Node size='100'>"
                                     "<Image anchor='fill' margins='0 10 0 0' color='#808080'/>"
                                     "<Image sprite='frame' anchor='fill' margins='0 0 0 10' {}/></Node></Canvas>";
    // The world under a screen's canvas, in tiles of 4 pixels: all that the cover, a pixel short of the image on each
    // side, crosses, which leaves out its four corners.
    constexpr std::string_view World = "<Node><Camera viewSize='5'/>"
                                       "<Image sprite='square#0000ff' mode='Tiled' size='1000'/>"
                                       "<Canvas><Image size='60 100' {}/></Canvas></Node>";
    // A face whose sides are opaque reaches out to them, less two pixels, along each axis: up and down, so that the
    // lip is hidden from 14 pixels up, and across, which hides the columns beside that, 5 wide, over 71 rows.
    constexpr std::string_view SidedKey = "<Canvas><Node size='100'>"
                                          "<Image anchor='fill' margins='0 10 0 0' color='#808080'/>"
                                          "<Image sprite='plate' anchor='fill' margins='0 0 0 10' {}/></Node></Canvas>";
    // Such a face hides two bars, each reaching out to its sides along one axis: what lies behind is cut around one,
    // and the columns beside it around the other, 20 pixels wide.
    constexpr std::string_view Rounded =
        "<Canvas><Image size='200' color='#0000ff'/><Image sprite='pill' size='150' {}/></Canvas>";
    // A cover within a patch, which the patch is cut around.
    constexpr std::string_view Within = "<Canvas><Image size='200' color='#0000ff'/><Image size='100' {}/></Canvas>";
    // A world sprite hides what lies behind the part that its sprite says it fills, 60 x 40 pixels, less a pixel to
    // each side, and mirrored, the mirror of that part.
    constexpr std::string_view Slab = "<Node><Camera viewSize='5'/><SortGroup layer='Backdrop'>"
                                      "<Image sprite='square#0000ff' mode='Stretch' size='1000'/>"
                                      "<WorldSprite sprite='slab' {}/></SortGroup></Node>";
    constexpr std::string_view MirroredSlab = "<Node><Camera viewSize='5'/><SortGroup layer='Backdrop'>"
                                              "<Image sprite='square#0000ff' mode='Stretch' size='1000'/>"
                                              "<WorldSprite sprite='slab' pos='1 0.5' mirrored='true' {}/>"
                                              "</SortGroup></Node>";
    // Posts tiled up and down, 40 pixels wide: one column hides what lies behind its opaque 20 pixels, less a pixel
    // to each side, all of its height; two columns side by side hide nothing, since the clear sides of each tile lie
    // between them.
    constexpr std::string_view Column = "<Node><Camera viewSize='5'/><SortGroup layer='Backdrop'>"
                                        "<Image size='1000' color='#0000ff'/>"
                                        "<Image sprite='post' mode='Tiled' size='200 600' {}/></SortGroup></Node>";
    constexpr std::string_view Columns = "<Node><Camera viewSize='5'/><SortGroup layer='Backdrop'>"
                                         "<Image size='1000' color='#0000ff'/>"
                                         "<Image sprite='post' mode='Tiled' size='400 600' {}/></SortGroup></Node>";
    // A square ring drawn as its pieces, a cover across its sides: each side's piece is cut into two around 38 rows.
    constexpr std::string_view Loop = "<Canvas><Image sprite='loop' size='100'/><Image size='120 40' {}/></Canvas>";
    const Case cases[] = {
        {Key, 82 * 71},    {World, 58 * 98 - 4}, {SidedKey, 82 * 76 + 2 * 5 * 71}, {Rounded, 142 * 102 + 2 * 20 * 102},
        {Within, 98 * 98}, {Slab, 58 * 38},      {MirroredSlab, 58 * 38},          {Column, 18 * 118},
        {Columns, 0},      {Loop, 2 * 10 * 38},
    };
    for (const auto& [scene, hidden] : cases) {
        const auto draw = [&](std::string_view front) {
            Node& root = Show(fmt::format(fmt::runtime(scene), front));
            // Once its size has settled, it lands on whole pixels.
            engine.Draw();
            engine.Draw();
            const auto result =
                std::pair{engine.GetDisplay().GetStatistics().Pixels, engine.GetDisplay().ReadPicture()};
            root.SetActive(false);
            return result;
        };
        const auto [all, whole] = draw("");
        const auto [fewer, same] = draw("opaque='true'");
        // Give or take a row of pixels, where filtered slices meet.
        EXPECT_NEAR(static_cast<double>(all - fewer), static_cast<double>(hidden), 100) << scene;
        EXPECT_TRUE(std::ranges::equal(std::span(whole.Row(0), whole.Row(whole.GetHeight())),
                                       std::span(same.Row(0), same.Row(same.GetHeight()))))
            << scene;
        EXPECT_EQ(draw("opaque='true' color='#ffffffc0'").first, all) << scene << ", see-through";
    }
}

TEST_F(Drawing, ASwayingSpriteInTheWorldHidesWhatItHidAllAlong) {
    // The slab's opaque part is 60 x 40 pixels, and it hides that less a pixel to each side while it stands. It sways
    // by narrowing to a scale across, about its middle, and is then drawn at its full width again.
    struct Case {
        std::string_view Sway;
        std::vector<float> Scales;
        // Frames that it then stands still for.
        int Still;
        // Whether it is then carried along by more than half its width.
        bool Moves;
        double Hidden;
    };
    // Once it sways past what it holds, it holds what it hides then less six hundredths of that to each side.
    const auto swayed = [](double width) { return width * 0.88 * 38 * 0.88; };
    const Case cases[] = {
        {"standing", {1}, 0, false, 58 * 38},
        {"swaying", {1, 0.95f, 0.9f, 0.95f, 1}, 0, false, swayed(55)},
        // A sway is still one after it stands still, and one that is carried along is carried as it was.
        {"swayed and still", {1, 0.9f, 1}, 40, false, swayed(52)},
        {"swayed and carried", {1, 0.9f, 1}, 0, true, swayed(52)},
        // Having grown from well below its width, as it pops in, it hides all of its part again once it stands still.
        {"grown", {0.6f, 1}, 0, false, 34 * 38},
        {"grown and still", {0.6f, 1}, 40, false, 58 * 38},
    };
    for (const auto& [sway, scales, still, moves, hidden] : cases) {
        const auto draw = [&](std::string_view opaque) {
            Node& root = Show(fmt::format("<Node><Camera viewSize='5'/><SortGroup layer='Backdrop'>"
                                          "<Image sprite='square#0000ff' mode='Stretch' size='1000'/>"
                                          "<WorldSprite name='Slab' sprite='slab' opaque='{}'/></SortGroup></Node>",
                                          opaque));
            Node& slab = Find("Slab");
            for (const float scale : scales) {
                slab.SetScale(Vec3{scale, 1, 1});
                engine.Draw();
            }
            if (moves) {
                slab.SetPosition(Vec3{1.6f, 0});
                engine.Draw();
            }
            for (int frame = 0; frame < still; ++frame)
                engine.Draw();
            const auto result =
                std::pair{engine.GetDisplay().GetStatistics().Pixels, engine.GetDisplay().ReadPicture()};
            root.SetActive(false);
            return result;
        };
        const auto [all, whole] = draw("false");
        const auto [fewer, same] = draw("true");
        // Give or take a pixel to each side, where the cover's edges land between pixels.
        EXPECT_NEAR(static_cast<double>(all - fewer), hidden, 2 * (58 + 38)) << sway;
        EXPECT_TRUE(std::ranges::equal(std::span(whole.Row(0), whole.Row(whole.GetHeight())),
                                       std::span(same.Row(0), same.Row(same.GetHeight()))))
            << sway;
    }
}

TEST_F(Drawing, AStillImageIsDrawnAgainAsItWasUntilWhatMakesItChanges) {
    // A frame behind an opaque face, in a clip. Each change is made to the scene after it has been drawn and kept,
    // and must then look as the changed scene looks when it is drawn anew.
    constexpr std::string_view Scene = "<Canvas><ClipMask name='Clip' size='{}'>"
                                       "<Image name='Back' sprite='frame' size='120' pos='{}' fill='{}' color='{}'/>{}"
                                       "</ClipMask></Canvas>";
    // The face crosses the frame's middle from side to side, so that it cuts it.
    constexpr std::string_view Face = "<Image name='Face' size='140 60' color='#ff0000' opaque='true'/>";
    struct Case {
        std::string_view Change;
        std::array<std::string_view, 5> After;
        std::function<void()> Make;
    };
    const Case cases[] = {
        {"moved", {"200", "10 -5", "1", "#ffffff", Face}, [&] { Find("Back").SetAnchoredPosition({10, -5}); }},
        {"recoloured", {"200", "0 0", "1", "#00ff00", Face}, [&] { Find<Image>("Back").SetColor({0, 1, 0, 1}); }},
        {"filled less", {"200", "0 0", "0.5", "#ffffff", Face}, [&] { Find<Image>("Back").SetFill(0.5f); }},
        {"clipped closer", {"100", "0 0", "1", "#ffffff", Face}, [&] { Find("Clip").SetSize({100, 100}); }},
        {"uncovered", {"200", "0 0", "1", "#ffffff", ""}, [&] { Find("Face").SetActive(false); }},
    };
    for (const auto& [change, after, make] : cases) {
        Node& kept = Show(fmt::format(fmt::runtime(Scene), "200", "0 0", "1", "#ffffff", Face));
        DrawSettled();
        make();
        engine.Step(1.0f / 60);
        const auto changed = DrawSettled();
        kept.SetActive(false);
        Node& anew = Show(fmt::format(fmt::runtime(Scene), after[0], after[1], after[2], after[3], after[4]));
        EXPECT_TRUE(changed == DrawSettled()) << change;
        anew.SetActive(false);
    }
}

TEST_F(Drawing, AStillBranchIsSentAgainAsItWasUntilAnythingInItChanges) {
    // A faded group of an image and a text, under a frame and a clip: each node with children keeps what its subtree
    // drew. Each change is made deep in the scene after all of it has been kept, and must then look as the changed
    // scene looks when it is drawn anew.
    const auto scene = [](std::string_view frame, std::string_view alpha, std::string_view back, std::string_view label,
                          bool backLast = false) {
        const std::string image = fmt::format("<Image name='Back' size='120' pos='10 0' {}/>", back);
        const std::string text =
            fmt::format("<Text name='Label' fontSize='40' size='160 60' outline='0.13' {}/>", label);
        return fmt::format("<Canvas><Node name='Frame' size='200' pos='{}'><ClipMask size='160'>"
                           "<CanvasGroup name='Group' size='160' alpha='{}'><Node name='Row' size='160'>{}{}</Node>"
                           "</CanvasGroup></ClipMask></Node></Canvas>",
                           frame, alpha, backLast ? text : image, backLast ? image : text);
    };
    constexpr std::string_view Back = "sprite='frame'";
    constexpr std::string_view Label = "text='Tide' color='#ffff00'";
    const auto label = [&] { return &Find<Text>("Label"); };
    struct Case {
        std::string_view Change;
        std::string After;
        std::function<void()> Make;
        // What the scene drawn anew needs besides its template.
        std::function<void()> MakeAnew = [] {};
    };
    const Case cases[] = {
        {"retitled", scene("0 0", "0.8", Back, "text='Tidy' color='#ffff00'"), [&] { label()->SetText("Tidy"); }},
        {"typed out in part", scene("0 0", "0.8", Back, Label), [&] { label()->SetVisibleGlyphs(2); },
         [&] { label()->SetVisibleGlyphs(2); }},
        {"recoloured", scene("0 0", "0.8", Back, "text='Tide' color='#808080'"),
         [&] { label()->SetColor({0.5f, 0.5f, 0.5f, 1}); }},
        {"faded more", scene("0 0", "0.4", Back, Label), [&] { Find<CanvasGroup>("Group").SetAlpha(0.4f); }},
        {"reordered", scene("0 0", "0.8", Back, Label, true), [&] { Find("Back").SetAsLastSibling(); }},
        {"switched off", scene("0 0", "0.8", "sprite='frame' enabled='false'", Label),
         [&] { Find<Image>("Back").SetEnabled(false); }},
        {"given another sprite", scene("0 0", "0.8", "sprite='flag'", Label),
         [&] { Find<Image>("Back").SetSprite(Sprite::Get("flag")); }},
        {"greyed", scene("0 0", "0.8", "sprite='flag' grey='true'", Label),
         [&] {
             Find<Image>("Back").SetSprite(Sprite::Get("flag"));
             Find<Image>("Back").SetGrey(true);
         }},
        {"given a child", scene("0 0", "0.8", Back, Label),
         [&] {
             Node& dot = Find("Row").AddChild("Dot");
             dot.SetSize({30, 30});
             dot.Add<Image>().SetColor({1, 0, 0, 1});
         },
         [&] {
             Node& dot = Find("Row").AddChild("Dot");
             dot.SetSize({30, 30});
             dot.Add<Image>().SetColor({1, 0, 0, 1});
         }},
        {"moved from above", scene("-20 10", "0.8", Back, Label),
         [&] { Find("Frame").SetAnchoredPosition({-20, 10}); }},
    };
    for (const auto& [change, after, make, makeAnew] : cases) {
        Node& kept = Show(scene("0 0", "0.8", Back, Label));
        DrawSettled();
        make();
        engine.Step(1.0f / 60);
        const auto changed = DrawSettled();
        kept.SetActive(false);
        Node& anew = Show(after);
        makeAnew();
        EXPECT_TRUE(changed == DrawSettled()) << change;
        anew.SetActive(false);
    }
}

TEST_F(Drawing, AnImageDrawnAgainKeepsItsRasterInTheAtlas) {
    // Every frame rasterises a picture that no other frame draws, enough to fill the atlas many times over, beside one
    // that stands still. Only that one is drawn again from what it kept, and it must never be given up.
    Show("<Canvas><Image sprite='flag' size='100' pos='-50 0'/><Image name='Moving' size='100' pos='50 0'/></Canvas>");
    auto& moving = Find<Image>("Moving");
    engine.Draw();
    engine.Draw();
    for (int frame = 0; frame < 1000; ++frame) {
        moving.SetSprite(Sprite::Get(fmt::format("square#{:06x}", frame + 1)));
        engine.Draw();
        ASSERT_EQ(engine.GetDisplay().GetStatistics().Rasterised, 1) << "frame " << frame;
    }
    EXPECT_EQ(ColorAt({49, 100}), Red);
    EXPECT_EQ(ColorAt({50, 100}), Blue);
}

TEST_F(Drawing, AClipCutsTurnedShapesWithinOneDrawCall) {
    Show("<Canvas><Image size='200' color='#000000'/>"
         "<ClipMask size='50 40'><Image sprite='square' size='150' rotation='30'/></ClipMask>"
         "<Text text='A' color='#000000' pos='70 70'/></Canvas>");
    EXPECT_EQ(CountPixelsOtherThan(Black), 50 * 40);
    EXPECT_EQ(engine.GetDisplay().GetStatistics().DrawCalls, 1);
    engine.Draw();
    EXPECT_EQ(engine.GetDisplay().GetStatistics().Rasterised, 0);
}

// A filtered polygon cut into the pieces that hold what shows, and the texel around it that the filter reads, each
// taking the whole's map and left edge: together they fill the same pixels as the whole, to the bit, where pieces that
// took maps of their own would round their samples otherwise.
TEST(SoftwareFill, PiecesThatTakeTheirWholesMapFillAsTheWholeDoes) {
    constexpr int Width = 120;
    constexpr int Height = 40;
    // Shaded columns at either side, and clear between 30 and 90.
    Bitmap bitmap(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const float shade = static_cast<float>((x * 7 + y * 13) % 101) / 200;
            bitmap.Row(y)[x] = x < 30 || x >= 90 ? ToPixel(Color{shade, 1 - shade, 0.5f, 0.4f + shade}) : 0;
        }
    }
    // Grown from a place between pixels, so that the map is a rounding away from what the pieces' corners give.
    constexpr Vec2 Corner{3.31f, 5.57f};
    constexpr float Scale = 1.4137f;
    // From columns of the bitmap to a polygon, with the texture's rim of a texel.
    const auto polygonOf = [&](float from, float to) {
        Polygon polygon;
        const float left = Corner.X + from * Scale;
        const float right = Corner.X + to * Scale;
        const float top = Corner.Y + Height * Scale;
        polygon.Corners[0] = {{left, Corner.Y}, {1 + from, 1 + Height}};
        polygon.Corners[1] = {{right, Corner.Y}, {1 + to, 1 + Height}};
        polygon.Corners[2] = {{right, top}, {1 + to, 1}};
        polygon.Corners[3] = {{left, top}, {1 + from, 1}};
        polygon.CornerCount = 4;
        return polygon;
    };
    const Polygon whole = polygonOf(0, Width);
    const auto fill = [&](std::span<const Polygon> polygons) {
        const auto renderer = Renderer::CreateSoftware(nullptr);
        const std::unique_ptr<Texture> texture = renderer->CreateTexture(Width + 2, Height + 2);
        texture->WriteWithRim(bitmap, 0, 0);
        renderer->BeginFrame({{}, {200, 80}});
        renderer->Draw(*texture, polygons);
        renderer->EndFrame();
        return renderer->ReadPicture();
    };
    const Bitmap picture = fill(std::span(&whole, 1));
    std::array<Polygon, 2> pieces{polygonOf(0, 31), polygonOf(89, Width)};
    const Bitmap ownMaps = fill(pieces);
    for (Polygon& piece : pieces)
        piece.PieceOf = Polygon::Whole{ScreenToTexels(whole.GetCorners()), Corner.X};
    const Bitmap wholesMap = fill(pieces);
    const auto differ = [&](const Bitmap& other) {
        return !std::ranges::equal(std::span(picture.Row(0), 200 * 80), std::span(other.Row(0), 200 * 80));
    };
    EXPECT_TRUE(differ(ownMaps));
    EXPECT_FALSE(differ(wholesMap));
}

TEST_F(Drawing, AGrowingSpriteIsRasterisedRarelyAndSettlesOnItsExactSize) {
    const auto renderer = Renderer::CreateSoftware(nullptr);
    Batcher batcher(*renderer);
    DrawList list(batcher, DrawList::Settling::AfterOneFrame);
    const auto draw = [&](float scale) {
        renderer->BeginFrame({{}, ScreenSize});
        list.BeginFrame(ScreenSize);
        list.AddSprite(Sprite::Get("flag"), {{}, {50, 50}}, {Affine::From({}, 0, {scale, scale})});
        list.EndFrame();
        return batcher.GetStatistics().Rasterised;
    };
    int whileGrowing = 0;
    for (int step = 50; step <= 100; ++step)
        whileGrowing += draw(static_cast<float>(step) / 50);
    EXPECT_LE(whileGrowing, 3);
    EXPECT_EQ(draw(2), 1);
    EXPECT_EQ(draw(2), 0);
}

// Takes textures like the software renderer, and keeps the polygons of each frame in the order that they came.
class PolygonsRecorded final : public Renderer {
public:
    std::unique_ptr<Texture> CreateTexture(int width, int height) override {
        return _textures->CreateTexture(width, height);
    }
    void BeginFrame(const Rect&) override { polygons.clear(); }
    void Draw(Texture&, std::span<const std::span<const Polygon>> runs) override {
        for (const std::span<const Polygon> run : runs)
            polygons.insert(polygons.end(), run.begin(), run.end());
    }
    int64_t EndFrame() override { return 0; }
    Bitmap ReadPicture() override { return {}; }
    void Present() override {}
    void ForgetShown() override {}

    std::vector<Polygon> polygons;

private:
    std::unique_ptr<Renderer> _textures = CreateSoftware(nullptr);
};

// Texel for pixel, as a size drawn in the frame before lands; a filtered size takes more texels than pixels here.
bool LandsOnPixels(const Polygon& polygon) {
    const Vertex& low = polygon.Corners[0];
    const Vertex& high = polygon.Corners[2];
    return std::abs(high.Texel.X - low.Texel.X) == std::abs(high.Position.X - low.Position.X);
}

TEST_F(Drawing, ASizeLandsOnPixelsWhenItWasDrawnInTheFrameBeforeHoweverManyOthersCameAndWent) {
    PolygonsRecorded renderer;
    Batcher batcher(renderer);
    DrawList list(batcher, DrawList::Settling::AfterOneFrame);
    // A hundred sizes at once, each followed by one that no frame draws again, so that many more are noted than stay
    // and room is made for them while the sizes of the frame before are still to be asked for.
    constexpr int Sprites = 100;
    const auto sizeOf = [](int sprite, int frame) { return 20 + static_cast<float>(sprite) + frame / 16.0f; };
    int passing = 0;
    const auto draw = [&](int sizesOf) {
        renderer.BeginFrame({{}, ScreenSize});
        list.BeginFrame(ScreenSize);
        for (int sprite = 0; sprite < Sprites; ++sprite) {
            for (const float size : {sizeOf(sprite, sizesOf), 10 + static_cast<float>(passing++) / 256})
                list.AddSprite(Sprite::Get("square"), {{}, {size, size}}, {});
        }
        list.EndFrame();
        EXPECT_EQ(renderer.polygons.size(), 2 * Sprites);
        int landed = 0;
        for (size_t drawn = 0; drawn + 1 < renderer.polygons.size(); drawn += 2) {
            landed += LandsOnPixels(renderer.polygons[drawn]) ? 1 : 0;
            EXPECT_FALSE(LandsOnPixels(renderer.polygons[drawn + 1]));
        }
        return landed;
    };
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_EQ(draw(frame), 0) << "frame " << frame;
    EXPECT_EQ(draw(9), Sprites);
    EXPECT_EQ(draw(9), Sprites);
    // Drawn three frames before.
    EXPECT_EQ(draw(8), 0);
}

TEST_F(Drawing, WhatIsSentAgainIsDrawnAsItWasThoughItsGraphicDrawsAnewInTheSameFrame) {
    PolygonsRecorded renderer;
    Batcher batcher(renderer);
    DrawList list(batcher, DrawList::Settling::AtOnce);
    DrawList::Kept kept;
    const auto keep = [&](float x) {
        list.BeginKeeping(kept);
        list.AddSprite(Sprite::Get("square"), {{x, 0}, {x + 20, 20}}, {});
        list.EndKeeping();
    };
    renderer.BeginFrame({{}, ScreenSize});
    list.BeginFrame(ScreenSize);
    keep(0);
    list.EndFrame();

    renderer.BeginFrame({{}, ScreenSize});
    list.BeginFrame(ScreenSize);
    ASSERT_TRUE(list.Replay(kept));
    // Such as under another clip, further on in the frame.
    keep(10);
    list.EndFrame();
    ASSERT_EQ(renderer.polygons.size(), 2);
    EXPECT_EQ(renderer.polygons[0].Corners[0].Position.X, 0);
    EXPECT_EQ(renderer.polygons[1].Corners[0].Position.X, 10);
}

// The engine's scenes drawn through a list of their own, whose pictures are rasterised by `workers`.
struct DrawnBeside {
    explicit DrawnBeside(int threads) : workers(threads) {}

    std::vector<uint32_t> Draw() {
        renderer->BeginFrame({{}, ScreenSize});
        list.BeginFrame(ScreenSize);
        Engine::Draw(list);
        list.EndFrame();
        renderer->EndFrame();
        const Bitmap picture = renderer->ReadPicture();
        return {picture.Row(0), picture.Row(picture.GetHeight())};
    }
    std::vector<uint32_t> DrawSettled() {
        workers.WaitForAll();
        Draw();
        workers.WaitForAll();
        Draw();
        return Draw();
    }

    std::unique_ptr<Renderer> renderer = Renderer::CreateSoftware(nullptr);
    RasterWorkers workers;
    Batcher batcher{*renderer};
    DrawList list{batcher, DrawList::Settling::AtOnce, &workers};
};

TEST_F(Drawing, PicturesRasterisedBesideTheFramesLookAsIfTheFrameHadRasterisedThem) {
    Show("<Canvas><Image size='200' color='#000000'/>"
         "<Image sprite='flag' size='70' pos='-60 60' rotation='17'/>"
         "<Image sprite='frame' size='90 60' pos='50 50'/>"
         "<Image sprite='ring' size='80' pos='-50 -50' color='#ffffff80'/>"
         "<Image sprite='square#00ff00' mode='Tiled' size='60' pos='50 -50'/>"
         "<Text text='Tillside' fontSize='30' outline='0.13' pos='0 80'/></Canvas>");
    const std::vector<uint32_t> itself = DrawSettled();
    DrawnBeside beside(2);
    const std::vector<uint32_t> first = beside.Draw();
    EXPECT_TRUE(std::ranges::all_of(first, [](uint32_t pixel) { return pixel == (BlackPixel | Black); }))
        << "a picture or a letter was drawn before it was rasterised";
    EXPECT_TRUE(beside.DrawSettled() == itself);
}

TEST_F(Drawing, ATextShowsOnlyWithAllItsLettersAndOneOnTheScreenTakesNewLettersAtOnce) {
    Show("<Canvas><Image size='200' color='#000000'/>"
         "<Text name='Word' text='Til' align='Left' size='180 60' fontSize='40'/></Canvas>");
    DrawnBeside beside(0);
    beside.DrawSettled();
    const auto isBlank = [](const std::vector<uint32_t>& picture) {
        return std::ranges::all_of(picture, [](uint32_t pixel) { return pixel == (BlackPixel | Black); });
    };
    // Out of sight for a frame, and back with a letter more: its first three are in the atlas, the last isn't.
    Find("Word").SetActive(false);
    beside.Draw();
    Find("Word").SetActive(true);
    Find("Word").Get<Text>()->SetText("Tilq");
    engine.Step(1.0f / 60);
    EXPECT_TRUE(isBlank(beside.Draw())) << "a text was drawn with a letter missing";
    EXPECT_FALSE(isBlank(beside.DrawSettled()));

    // On the screen, a text that changes is never left out.
    Find("Word").Get<Text>()->SetText("Tilqz");
    engine.Step(1.0f / 60);
    const std::vector<uint32_t> atOnce = beside.Draw();
    const std::vector<uint32_t> settled = beside.DrawSettled();
    EXPECT_TRUE(atOnce == settled) << "a text on the screen waited for its new letter";
    EXPECT_TRUE(settled == DrawSettled());
}

TEST_F(Drawing, ATextOnTheScreenThatMovesOrGrowsIsDrawnFromItsLettersAsTheyWereUntilTheNewOnesAreIn) {
    Show("<Canvas><Image size='200' color='#000000'/>"
         "<Node name='Moves' pos='0 50'><Text text='Til' size='180 60' fontSize='40' outline='0.13'/></Node>"
         "<Node name='Grows' pos='0 -50'><Text text='Til' size='180 60' fontSize='40' outline='0.13'/></Node>"
         "</Canvas>");
    DrawnBeside beside(0);
    beside.DrawSettled();
    Node& moves = Find("Moves");
    moves.SetLocalPosition(moves.GetLocalPosition() + Vec3{1.0f / 3, 0, 0});
    Find("Grows").SetScale(1.3f);
    engine.Step(1.0f / 60);
    const std::vector<uint32_t> meanwhile = beside.Draw();
    EXPECT_EQ(beside.batcher.GetStatistics().Rasterised, 0) << "a letter was rasterised in the frame";
    const std::vector<uint32_t> settled = beside.DrawSettled();

    // The smallest rectangle of what is not black in the upper or the lower half, as left, top, right and bottom.
    const auto inkedIn = [](const std::vector<uint32_t>& picture, bool upper) {
        const int side = static_cast<int>(ScreenSize.X);
        std::array<int, 4> box{side, side, -1, -1};
        for (int y = upper ? 0 : side / 2; y < (upper ? side / 2 : side); ++y) {
            for (int x = 0; x < side; ++x) {
                if ((picture[y * side + x] & ~BlackPixel) != Black)
                    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
            }
        }
        return box;
    };
    for (const bool upper : {true, false}) {
        SCOPED_TRACE(upper ? "moved by a third of a pixel" : "grown");
        const std::array<int, 4> drawn = inkedIn(meanwhile, upper);
        const std::array<int, 4> wanted = inkedIn(settled, upper);
        ASSERT_GE(wanted[2], 0) << "nothing was drawn";
        for (size_t side = 0; side < drawn.size(); ++side)
            EXPECT_NEAR(drawn[side], wanted[side], 1) << "side " << side;
    }
    EXPECT_TRUE(settled == DrawSettled()) << "what was drawn from the letters as they were was kept";
}

TEST_F(Drawing, UntilItsNewSizeIsInAPictureIsDrawnFromAnotherAndNotKeptSo) {
    Show("<Canvas><Image size='200' color='#000000'/><Image name='Flag' sprite='flag' size='50'/></Canvas>");
    DrawnBeside beside(0);
    beside.DrawSettled();
    Find("Flag").SetSize({100, 100});
    engine.Step(1.0f / 60);
    for (int frame = 0; frame < 3; ++frame) {
        const std::vector<uint32_t> picture = beside.Draw();
        // The flag's red corner at its old size, stretched over the new one, 60 pixels from the left and 140 up.
        constexpr int Side = static_cast<int>(ScreenSize.X);
        ASSERT_EQ(picture[(Side - 1 - 140) * Side + 60] & ~BlackPixel, Red) << "frame " << frame;
    }
    const std::vector<uint32_t> settled = beside.DrawSettled();
    EXPECT_TRUE(settled == DrawSettled()) << "what was drawn from the old size was kept";
}

TEST_F(Drawing, ARenderingThatNoFrameAsksForAgainIsGivenUp) {
    RasterWorkers workers(0);
    int rendered = 0;
    const auto ask = [&] {
        return [&] {
            ++rendered;
            return Bitmap(4, 4);
        };
    };
    EXPECT_FALSE(workers.Take({1}, ask));
    workers.EndFrame();
    workers.EndFrame();
    workers.WaitForAll();
    EXPECT_EQ(rendered, 0) << "a request that no frame repeated was rendered";

    EXPECT_FALSE(workers.Take({2}, ask));
    workers.WaitForAll();
    workers.EndFrame();
    EXPECT_TRUE(workers.Take({2}, ask)) << "a rendering was given up in the frame after it was done";

    // A text that moves within a pixel asks for another place of its letters each frame, and comes back to this one.
    EXPECT_FALSE(workers.Take({3}, ask));
    workers.WaitForAll();
    for (int64_t frame = 0; frame < RasterWorkers::DoneKeptFrames; ++frame)
        workers.EndFrame();
    EXPECT_TRUE(workers.Take({3}, ask)) << "a rendering was given up before the frames came back to it";
    EXPECT_EQ(rendered, 2);

    EXPECT_FALSE(workers.Take({4}, ask));
    workers.WaitForAll();
    for (int64_t frame = 0; frame <= RasterWorkers::DoneKeptFrames; ++frame)
        workers.EndFrame();
    EXPECT_FALSE(workers.Take({4}, ask)) << "a rendering that no frame took was kept for good";
    EXPECT_EQ(rendered, 3);

    // What grows never comes back to a size, and may be large.
    RasterWorkers growing(0);
    const auto askLarge = [] { return [] { return Bitmap(128, 128); }; };
    EXPECT_FALSE(growing.Take({5}, askLarge));
    growing.WaitForAll();
    growing.EndFrame();
    growing.EndFrame();
    EXPECT_FALSE(growing.Take({5}, askLarge)) << "a large rendering that no frame took was kept";
}

// Each thread tidies its heap once it runs out of work; here all three run out at the same moment, as they do when a
// window's pictures are done together.
TEST_F(Drawing, ThreadsThatRunOutOfWorkTogetherAllHandOverTheirRenderings) {
    constexpr int Threads = 3;
    RasterWorkers workers(Threads);
    std::latch together(Threads);
    const auto ask = [&] {
        return [&] {
            together.arrive_and_wait();
            return Bitmap(4, 4);
        };
    };
    std::vector<RasterKey> keys(Threads);
    for (RasterKey& key : keys) {
        key.Source = NewRasterSource();
        EXPECT_FALSE(workers.Take(key, ask));
    }
    // Not WaitForAll, which would render one of them on this thread.
    for (const RasterKey& key : keys) {
        std::optional<Bitmap> done;
        while (!(done = workers.Take(key, ask)))
            std::this_thread::yield();
        EXPECT_EQ(done->GetWidth(), 4);
    }
}

// The screen's canvases drawn as a window draws them, where a size lands on pixels once it has been kept.
class SettlingScreen {
public:
    // Gives how many pictures and glyphs were rasterised.
    int Draw() {
        _renderer->BeginFrame({{}, ScreenSize});
        _list.BeginFrame(ScreenSize);
        Canvas::DrawAll(_list, CanvasSpace::Screen, {});
        _list.EndFrame();
        _renderer->EndFrame();
        return _batcher.GetStatistics().Rasterised;
    }

    Bitmap ReadPicture() { return _renderer->ReadPicture(); }

    static uint32_t ColorAt(const Bitmap& picture, Vec2 pixel) {
        return picture.Row(picture.GetHeight() - 1 - ToInt(pixel.Y))[ToInt(pixel.X)] & ~BlackPixel;
    }

private:
    std::unique_ptr<Renderer> _renderer = Renderer::CreateSoftware(nullptr);
    Batcher _batcher{*_renderer};
    DrawList _list{_batcher, DrawList::Settling::AfterOneFrame};
};

bool operator==(const Bitmap& one, const Bitmap& other) {
    return one.GetWidth() == other.GetWidth() &&
           std::ranges::equal(std::span(one.Row(0), one.Row(one.GetHeight())),
                              std::span(other.Row(0), other.Row(other.GetHeight())));
}

TEST_F(Drawing, AWindowThatGrowsIsRasterisedOnceAtTheSizeAtWhichItRests) {
    Show("<Canvas><Node name='Window' size='120' pos='10 0'><Image sprite='flag' size='100'/>"
         "<Image sprite='frame' size='60 20' pos='0 -40'/><Text text='Tillside' pos='0 40'/></Node></Canvas>");
    Node& window = Find("Window");
    SettlingScreen still;
    still.Draw();
    still.Draw();
    const Bitmap atRest = still.ReadPicture();

    // Half its size and over its size on its way, as a window that opens with an overshoot.
    SettlingScreen opening;
    window.SetRestingScale(1);
    window.SetScale(0.5f);
    EXPECT_GT(opening.Draw(), 0);
    // Drawn as it will be at rest, only half as large about the window's origin: the flag from 85 to 135.
    const Bitmap half = opening.ReadPicture();
    EXPECT_EQ(opening.ColorAt(half, {109, 100}), Red);
    EXPECT_EQ(opening.ColorAt(half, {110, 100}), Blue);
    EXPECT_EQ(opening.ColorAt(half, {83, 100}), Black);
    EXPECT_EQ(opening.ColorAt(half, {136, 100}), Black);
    for (const float scale : {0.63f, 0.81f, 0.97f, 1.06f, 1.08f, 1.03f}) {
        window.SetScale(scale);
        EXPECT_EQ(opening.Draw(), 0) << scale;
    }
    window.SetScale(1);
    window.SetRestingScale(0);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(opening.Draw(), 0) << "at rest, frame " << frame;
    EXPECT_TRUE(opening.ReadPicture() == atRest);
}

TEST_F(Drawing, AGraphicLandsOnPixelsOnlyAtASizeThatItKeptItself) {
    // The second follows the first along the same curve a frame behind, so that the first drew each of its sizes in
    // the frame before: it must be filtered as the first is, not rasterised anew at each.
    Show("<Canvas><Image name='First' sprite='flag' size='20' pos='-50 0'/>"
         "<Image name='Second' sprite='flag' size='20' pos='50 0'/></Canvas>");
    Node& first = Find("First");
    Node& second = Find("Second");
    SettlingScreen screen;
    const auto scaleAt = [](int step) { return 1 + static_cast<float>(step) / 20; };
    int whileGrowing = 0;
    for (int step = 0; step <= 40; ++step) {
        first.SetScale(scaleAt(step));
        second.SetScale(scaleAt(std::max(step - 1, 0)));
        whileGrowing += screen.Draw();
    }
    EXPECT_LE(whileGrowing, 6);
    // The first has kept its size and lands on it; a frame later the second, which caught up with it, lands on the
    // same raster.
    second.SetScale(scaleAt(40));
    EXPECT_EQ(screen.Draw(), 1);
    EXPECT_EQ(screen.Draw(), 0);
}

// Every size, to the last bit, across where steps begin: three quarters and a quarter past a doubling, at a doubling,
// and where filtering begins.
TEST_F(Drawing, EverySizeWithinAFilterStepFiltersToThatStepsSize) {
    for (const auto [from, to] : {std::pair{107.3f, 108.0f}, {151.8f, 152.7f}, {127.9f, 128.1f}, {15.995f, 16.3f}}) {
        FilterStep last;
        int sizes = 0;
        int withinSteps = 0;
        for (float pixels = from; pixels < to; pixels = std::nextafter(pixels, to), ++sizes) {
            const float size = DrawList::FilteredSize(pixels);
            const FilterStep step = DrawList::FilterStepOf(pixels);
            ASSERT_EQ(step.Size, size) << pixels;
            if (step.Low < step.High) {
                ASSERT_TRUE(pixels >= step.Low && pixels < step.High) << pixels;
                last = step;
                ++withinSteps;
            }
            if (pixels >= last.Low && pixels < last.High)
                ASSERT_EQ(size, last.Size) << pixels;
        }
        // Nearly all of them, but for the few that are too near where a step begins and those below the smallest.
        EXPECT_GT(withinSteps, sizes * 9 / 10) << from;
    }
}

TEST_F(Drawing, AFullAtlasGivesUpWhatIsStaleButNothingOfThisFrame) {
    const auto renderer = Renderer::CreateSoftware(nullptr);
    Atlas atlas(*renderer, 512);
    const Bitmap tile(24, 24);
    uint64_t added = 0;
    while (atlas.TryAdd({added}, tile))
        ++added;
    EXPECT_TRUE(atlas.Find({0}));
    atlas.EndFrame();

    EXPECT_TRUE(atlas.Find({0}));
    EXPECT_TRUE(atlas.TryAdd({added}, tile));
    EXPECT_TRUE(atlas.Find({0}));
    constexpr uint64_t InSecondRow = 20;
    EXPECT_FALSE(atlas.Find({InSecondRow}));
}

TEST_F(Drawing, APictureWithATextureOfItsOwnIsGivenUpOnceNoFrameDrewItForAWhile) {
    const auto renderer = Renderer::CreateSoftware(nullptr);
    Atlas atlas(*renderer, 512);
    // Too tall for a row of the page.
    const Bitmap large(20, 100);
    const Bitmap tile(24, 24);
    ASSERT_TRUE(atlas.TryAdd({1}, large));
    ASSERT_TRUE(atlas.TryAdd({2}, large));
    ASSERT_TRUE(atlas.TryAdd({3}, tile));
    for (int64_t frame = 0; frame <= Atlas::OwnTextureKeptFrames; ++frame) {
        ASSERT_TRUE(atlas.Find({1})) << frame;
        atlas.EndFrame();
    }
    // The one still drawn stays, and so does what the page holds, however stale.
    EXPECT_TRUE(atlas.Find({1}));
    EXPECT_FALSE(atlas.Find({2}));
    EXPECT_TRUE(atlas.Find({3}));
}

TEST_F(Drawing, ARasterIsFoundAgainWithoutASearchOnlyWhileTheAtlasHoldsIt) {
    const auto renderer = Renderer::CreateSoftware(nullptr);
    std::optional<Atlas> atlas(std::in_place, *renderer, 512);
    const Bitmap tile(24, 24);
    uint64_t added = 0;
    while (atlas->TryAdd({added}, tile))
        ++added;
    Atlas::Found found;
    const Raster* first = atlas->Find({0}, found);
    ASSERT_TRUE(first);
    atlas->EndFrame();

    // Found again so, it counts as used: the full atlas gives up the second row for what comes, and not the first.
    EXPECT_EQ(atlas->Find({0}, found), first);
    EXPECT_TRUE(atlas->TryAdd({added}, tile));
    EXPECT_EQ(atlas->Find({0}, found), first);
    constexpr uint64_t InSecondRow = 20;
    EXPECT_FALSE(atlas->Find({InSecondRow}, found));
    EXPECT_EQ(atlas->Find({0}, found), first);

    // What it lacked is looked for again once anything is added, and what it held stays found as it was.
    Atlas::Found lacked;
    Atlas::Found held;
    ASSERT_TRUE(atlas->Find({1}, held));
    const Raster before = *atlas->Find({1}, held);
    EXPECT_FALSE(atlas->Find({InSecondRow}, lacked));
    ASSERT_TRUE(atlas->TryAdd({InSecondRow}, Bitmap(8, 8)));
    const Raster* fresh = atlas->Find({InSecondRow}, lacked);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Size, (Vec2{8, 8}));
    EXPECT_EQ(*atlas->Find({1}, held), before);
    // What was kept of a raster holds while the atlas has it there, and not once it was given up and added anew.
    Atlas::Found kept({1}, before);
    EXPECT_TRUE(atlas->Holds(kept));
    Atlas::Found elsewhere({1}, *atlas->Find({0}, found));
    EXPECT_FALSE(atlas->Holds(elsewhere));

    atlas->ClearPage();
    EXPECT_FALSE(atlas->Find({0}, found));
    EXPECT_FALSE(atlas->Holds(kept));
    ASSERT_TRUE(atlas->TryAdd({0}, tile));
    ASSERT_TRUE(atlas->Find({0}, found));
    ASSERT_TRUE(atlas->TryAdd({1}, Bitmap(8, 8)));
    EXPECT_FALSE(atlas->Holds(kept));
    // An atlas made anew in the same place holds nothing that the last one held.
    atlas.emplace(*renderer, 512);
    EXPECT_FALSE(atlas->Find({0}, found));
}

TEST_F(Drawing, PicturesOfManyHeightsShareTheAtlasInOneFrame) {
    const auto renderer = Renderer::CreateSoftware(nullptr);
    Atlas atlas(*renderer, 2048);
    for (int height = 500; height > 0; height -= 5)
        ASSERT_TRUE(atlas.TryAdd({static_cast<uint64_t>(height)}, Bitmap(300, height))) << height;
}

TEST_F(Drawing, NothingIsDrawnBehindACoverUntilItFades) {
    Show("<Node><Canvas><Image size='200' color='#ff0000'/></Canvas>"
         "<Canvas name='Front' order='1'><Add.CanvasGroup/>"
         "<Image size='200' color='#0000ff'><Add.ScreenCover/></Image></Canvas></Node>");
    const auto pixelsDrawn = [this] {
        engine.Draw();
        return engine.GetDisplay().GetStatistics().Pixels;
    };
    EXPECT_EQ(pixelsDrawn(), 200 * 200);
    EXPECT_EQ(ColorAt({100, 100}), Blue);
    Find<CanvasGroup>("Front").SetAlpha(0.5f);
    EXPECT_EQ(pixelsDrawn(), 2 * 200 * 200);
    Find("Front").SetActive(false);
    EXPECT_EQ(ColorAt({100, 100}), Red);
}

TEST_F(Drawing, AFrameThatOverflowsTheAtlasIsStillDrawnRight) {
    DrawList& list = engine.GetDisplay().BeginFrame();
    constexpr int Stripes = 40;
    for (int stripe = 0; stripe < Stripes; ++stripe) {
        const Vec2 corner{static_cast<float>(stripe) * 5, 0};
        list.PushClip({corner, corner + Vec2{5, 1}});
        list.AddSprite(Sprite::Get(fmt::format("square#0000{:02x}", stripe)), {{}, {1000, 190}}, {});
        list.PopClip();
    }
    engine.GetDisplay().EndFrame();
    const Bitmap picture = engine.GetDisplay().ReadPicture();
    for (int stripe = 0; stripe < Stripes; ++stripe)
        EXPECT_EQ(picture.Row(picture.GetHeight() - 1)[stripe * 5], BlackPixel + stripe);
}

TEST_F(Drawing, APictureParsedAgainFromItsFileIsDrawnAsBeforeInItsOwnColour) {
    // Only the last few pictures rasterised are kept parsed, so the red one is parsed again after the others.
    const Sprite red = Sprite::Get("square#ff0000");
    const Bitmap first = red.GetPicture()->Rasterise(16, 16);
    for (int other = 1; other <= 20; ++other)
        Sprite::Get(fmt::format("square#0000{:02x}", other)).GetPicture()->Rasterise(16, 16);
    const Bitmap again = red.GetPicture()->Rasterise(16, 16);
    EXPECT_EQ(again.Row(8)[8], Red | BlackPixel);
    EXPECT_TRUE(again == first);
}

TEST_F(Drawing, BadArtIsReportedWithFileAndLine) {
    using testing::AllOf;
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT([] { Sprite::Get("torn"); }, ThrowsMessage<Error>(HasSubstr("art/torn.svg:3")));
    EXPECT_THAT([] { Sprite::Get("sizeless"); }, ThrowsMessage<Error>(HasSubstr("art/sizeless.svg:2")));
    EXPECT_THAT([] { Sprite::Get("overfilled"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("art/overfilled.svg:1"), HasSubstr("opaque"))));
    EXPECT_FALSE(Sprite::Find("square#nonsense"));
    EXPECT_FALSE(Sprite::Decode("not a picture", "download"));
}

TEST_F(Drawing, ADownloadedPictureIsDrawn) {
    Bitmap photo(64, 64, BlackPixel | Blue);
    photo.Paste(Bitmap(32, 32, BlackPixel | Red), 0, 0);
    photo.SavePng(_folder.PathOf("photo.png"));
    Show("<Canvas><Image size='200'/></Canvas>");
    Find<Image>("Image").SetSprite(Sprite::Decode(ReadFile(_folder.PathOf("photo.png")), "photo"));
    EXPECT_EQ(ColorAt({0, 199}), Red);
    EXPECT_EQ(ColorAt({199, 0}), Blue);
}

// A quad of a texture laid on the screen by a map from texels to Screen pixels.
Polygon Quad(const Rect& texels, const Affine& toScreen, Pixel tint = WhitePixel) {
    Polygon quad{.CornerCount = 4, .Tint = tint};
    const Vec2 corners[] = {texels.Min, {texels.Max.X, texels.Min.Y}, texels.Max, {texels.Min.X, texels.Max.Y}};
    for (size_t index = 0; index < 4; ++index)
        quad.Corners[index] = {toScreen.Apply(corners[index]), corners[index]};
    return quad;
}

// Red and blue halves with a faint green square, and room beside them.
Bitmap SampleTexels(bool patched) {
    Bitmap texels(128, 64, BlackPixel | Red);
    texels.Paste(Bitmap(32, 64, BlackPixel | Blue), 32, 0);
    texels.Paste(Bitmap(16, 16, 0x80008000), 8, 40);
    if (patched)
        texels.Paste(Bitmap(8, 8, WhitePixel), 10, 40);
    return texels;
}

// A renderer that draws frames one after another, each over what the last one left.
struct Frames {
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Texture> texture;

    explicit Frames(bool patched = false, bool wideVectors = true)
        : renderer(Renderer::CreateSoftware(nullptr, wideVectors)), texture(renderer->CreateTexture(128, 64)) {
        texture->Write(SampleTexels(patched), 0, 0);
    }

    void Begin(Vec2 size = ScreenSize) { renderer->BeginFrame({{}, size}); }
    // Gives the pixels filled anew.
    int64_t Draw(std::span<const Polygon> polygons, Vec2 size = ScreenSize) {
        Begin(size);
        renderer->Draw(*texture, polygons);
        return renderer->EndFrame();
    }
    bool Shows(const Frames& other) const {
        const Bitmap mine = renderer->ReadPicture();
        const Bitmap theirs = other.renderer->ReadPicture();
        return std::equal(mine.Row(0), mine.Row(mine.GetHeight()), theirs.Row(0));
    }
};

const Polygon Background = Quad({{0, 0}, {64, 64}}, Affine::From({}, 0, {3.125f, 3.125f}));

Polygon PersonAt(Vec2 place, float degrees = 0, float scale = 1) {
    return Quad({{4, 36}, {28, 60}}, Affine::From(place, degrees, {scale, scale}));
}

TEST_F(Drawing, AFrameDrawnOverTheLastIsTheSameAsOneDrawnAfresh) {
    std::vector<Polygon> scene = {Background};
    for (int index = 0; index < 6; ++index)
        scene.push_back(PersonAt({static_cast<float>(index) * 27.3f, static_cast<float>(index) * 11}));
    Frames drawn;
    constexpr int LastFrame = 10;
    for (int frame = 0; frame <= LastFrame; ++frame) {
        // People walk, turn, grow and fade; the rest stands.
        const float step = static_cast<float>(frame);
        scene[1] = PersonAt({10 + step * 3.3f, 20});
        scene[2] = PersonAt({120, 120}, step * 7);
        scene[3] = PersonAt({40, 150}, 0, 0.5f + step / 40);
        scene[4].Tint = 0xff000000u | static_cast<Pixel>(frame * 0x101010);
        // New texels where something still stands, as when the atlas gives up a raster: between two frames, and in
        // the last after half of it has drawn from the old ones.
        const bool patched = frame >= 8;
        if (frame == 8)
            drawn.texture->Write(SampleTexels(true), 0, 0);
        // One goes and comes back, and two that overlap change places in the order.
        std::vector<Polygon> shown = scene;
        if (frame % 3 == 1)
            shown.erase(shown.begin() + 5);
        const std::array overlapping = {PersonAt({60, 60}), PersonAt({70, 66})};
        shown.push_back(overlapping[static_cast<size_t>(frame % 2)]);
        shown.push_back(overlapping[static_cast<size_t>(1 - frame % 2)]);
        Frames afresh(patched);
        if (frame == LastFrame) {
            for (Frames* frames : {&drawn, &afresh}) {
                frames->Begin();
                frames->renderer->Draw(*frames->texture, std::span(shown).first(3));
                frames->texture->Write(Bitmap(8, 8, BlackPixel | Blue), 10, 40);
                frames->renderer->Draw(*frames->texture, std::span(shown).subspan(3));
                frames->renderer->EndFrame();
            }
        } else {
            drawn.Draw(shown);
            afresh.Draw(shown);
        }
        ASSERT_TRUE(drawn.Shows(afresh)) << "frame " << frame;
    }
}

TEST_F(Drawing, AFrameFillsOnlyWhereItChanged) {
    Frames frames;
    const auto scene = [](float x) { return std::array{Background, PersonAt({x, 100})}; };
    const auto whole = static_cast<int64_t>(ScreenSize.X * ScreenSize.Y);
    EXPECT_EQ(frames.Draw(scene(50)), whole);
    EXPECT_EQ(frames.Draw(scene(50)), 0);
    // 24 pixels square, moved from x 50 to 54: both places lie within a cell of 4 pixels all round.
    const int64_t moved = frames.Draw(scene(54));
    EXPECT_GE(moved, 28 * 24);
    EXPECT_LE(moved, (28 + 8) * (24 + 8));
    EXPECT_EQ(frames.Draw(scene(54)), 0);
    // New texels under what stands repaint it, though nothing moved; texels that nothing drew from do not.
    frames.texture->Write(Bitmap(4, 4, WhitePixel), 8, 40);
    EXPECT_GT(frames.Draw(scene(54)), 0);
    frames.texture->Write(Bitmap(4, 4, WhitePixel), 100, 8);
    EXPECT_EQ(frames.Draw(scene(54)), 0);
}

TEST_F(Drawing, TheSamePolygonFromAnotherTextureShowsThatTexturesTexels) {
    // The same corners from two textures in turn, each texture with texels of its own, and one written anew between
    // frames while the polygon stays.
    Frames drawn;
    const std::unique_ptr<Texture> other = drawn.renderer->CreateTexture(128, 64);
    other->Write(SampleTexels(true), 0, 0);
    const std::array scene = {Background, PersonAt({60, 60}, 30)};
    for (int frame = 0; frame < 6; ++frame) {
        if (frame == 4)
            other->Write(Bitmap(16, 16, BlackPixel | Blue), 4, 36);
        Texture& texture = frame % 2 == 1 ? *other : *drawn.texture;
        drawn.Begin();
        drawn.renderer->Draw(texture, scene);
        drawn.renderer->EndFrame();
        Frames afresh(frame % 2 == 1);
        if (frame % 2 == 1 && frame >= 4)
            afresh.texture->Write(Bitmap(16, 16, BlackPixel | Blue), 4, 36);
        afresh.Draw(scene);
        ASSERT_TRUE(drawn.Shows(afresh)) << "frame " << frame;
    }
}

TEST_F(Drawing, APolygonChangedOnlyInItsLastCornersOrInItsWholeIsDrawnAnew) {
    // A hexagon whose last corner moves out, and a piece whose whole's map shifts while its own corners stay; each
    // frame over the last one must show what a frame drawn afresh does, and fill something anew.
    const auto scene = [](int frame) {
        const Affine toScreen = Affine::From({20, 20}, 0, {2, 2});
        const Vec2 texels[] = {{4, 36}, {16, 34}, {28, 36}, {28, 60}, {16, 62}, {4 - static_cast<float>(frame), 48}};
        Polygon hexagon{.CornerCount = 6};
        for (size_t index = 0; index < 6; ++index)
            hexagon.Corners[index] = {toScreen.Apply(texels[index]), texels[index]};
        Polygon piece = PersonAt({100, 100});
        Affine whole = ScreenToTexels(piece.GetCorners());
        whole.Origin.X += static_cast<float>(frame) * 3;
        piece.PieceOf = Polygon::Whole{whole, 100};
        return std::array{Background, hexagon, piece};
    };
    Frames drawn;
    for (int frame = 0; frame < 4; ++frame) {
        const int64_t filled = drawn.Draw(scene(frame));
        Frames afresh;
        afresh.Draw(scene(frame));
        ASSERT_TRUE(drawn.Shows(afresh)) << "frame " << frame;
        EXPECT_GT(filled, 0) << "frame " << frame;
    }
}

TEST_F(Drawing, WhatLiesUnderAChangeIsStartedFromOnlyWhileItStaysTheSame) {
    // One who fades stands over another on the background, so that what lies under the first is kept and started from.
    Polygon standing = PersonAt({76, 84});
    Frames drawn;
    bool patched = false;
    for (int frame = 0; frame <= 16; ++frame) {
        Polygon fading = PersonAt({80, 90});
        fading.Tint = 0xff000000u | static_cast<Pixel>(0x0f0f0f * (frame % 16));
        // What lies under it changes: the one who stands, the background's texels under it, the picture's size.
        if (frame == 4)
            standing.Tint = 0xff808080;
        if (frame == 9) {
            drawn.texture->Write(Bitmap(8, 8, BlackPixel | Blue), 26, 40);
            patched = true;
        }
        const Vec2 size = frame >= 12 ? Vec2{184, 168} : ScreenSize;
        const std::array scene = {Background, standing, fading};
        Frames afresh;
        if (patched)
            afresh.texture->Write(Bitmap(8, 8, BlackPixel | Blue), 26, 40);
        const int64_t repainted = drawn.Draw(scene, size);
        afresh.Draw(scene, size);
        ASSERT_TRUE(drawn.Shows(afresh)) << "frame " << frame;
        // Two frames after all is new, only the one who fades is filled, over what was kept under it.
        if (frame == 3 || frame == 11 || frame == 15)
            EXPECT_LT(drawn.renderer->GetFilledPixels(), repainted) << "frame " << frame;
    }
}

TEST_F(Drawing, EightPixelsAtATimeFillAsFourDo) {
    // Texels of many colours and opacities, some clear, with a stretch of one colour.
    Bitmap texels(128, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            const auto hash = static_cast<Pixel>((x * 73 + y * 151) ^ (x * y * 29));
            const Pixel opacity = (x + y) % 5 == 0 ? 0 : (x % 3 == 0 ? 0xff : hash & 0xff);
            texels.Row(y)[x] = opacity << 24 | (hash * 2654435761u >> 8 & 0xffffff);
        }
    texels.Paste(Bitmap(40, 8, 0xc0306090), 60, 50);
    std::vector<Polygon> scene = {Quad({{0, 0}, {64, 64}}, Affine::From({}, 0, {3.125f, 3.125f}), 0xff808080)};
    // Runs of every length up to past two vectors, so that every way a run ends is taken: texel for pixel, scaled,
    // turned, reaching past the texture's edges, over the stretch of one colour, and tinted.
    for (int width = 1; width <= 19; ++width) {
        const auto across = static_cast<float>(width);
        const auto down = static_cast<float>(width * 10);
        scene.push_back(Quad({{10, 2}, {10 + across, 5}}, Affine::From({2, down}, 0, {1, 1})));
        scene.push_back(Quad({{20, 10}, {20 + across, 14}}, Affine::From({30.3f, down + 0.4f}, 0, {1.37f, 1.37f})));
        scene.push_back(Quad({{40, 20}, {40 + across, 26}}, Affine::From({70, down}, 17 * across, {1.1f, 0.9f})));
        scene.push_back(Quad({{-2, 60}, {across - 1, 66}}, Affine::From({100.2f, down}, 0, {1.5f, 1.5f})));
        scene.push_back(Quad({{126 - across, -3}, {130, 2}}, Affine::From({130, down}, 200, {1.2f, 1.2f})));
        scene.push_back(Quad({{62, 51}, {62 + across, 56}}, Affine::From({160.5f, down}, 0, {1.6f, 1})));
        scene.push_back(
            Quad({{30, 30}, {30 + across, 33}}, Affine::From({175, down + 3}, 0, {1.25f, 1.25f}), 0x90ff8040));
    }
    Frames wide(false, true);
    Frames narrow(false, false);
    for (Frames* frames : {&wide, &narrow}) {
        frames->texture->Write(texels, 0, 0);
        frames->Draw(scene);
    }
    EXPECT_TRUE(wide.Shows(narrow));
    // Filtering mixed the texels into more colours than the texture has.
    const Bitmap picture = wide.renderer->ReadPicture();
    std::vector<Pixel> colours(picture.Row(0), picture.Row(picture.GetHeight()));
    std::ranges::sort(colours);
    EXPECT_GT(std::ranges::unique(colours).begin() - colours.begin(), 128 * 64);
}

TEST_F(Drawing, ARunLaysItsTexelsAsItsPixelsOneAtATimeDo) {
    // Texels of every opacity, laid texel for pixel, plain and tinted, over a picture of more than one colour.
    Bitmap texels(128, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            const auto opacity = static_cast<Pixel>(x * 29 + y * 53) & 0xff;
            texels.Row(y)[x] = opacity << 24 | (static_cast<Pixel>(x * 7 + y) % (opacity + 1)) << 8 | opacity / 2;
        }
    for (const Pixel tint : {WhitePixel, 0xc0ff8040u}) {
        // Runs of every length up to past two vectors, whole and as pixels of their own.
        std::vector<Polygon> runs = {Background};
        std::vector<Polygon> pixels = {Background};
        for (int width = 1; width <= 19; ++width) {
            const auto top = static_cast<float>(width * 3);
            const Affine toScreen = Affine::From({static_cast<float>(width), 5}, 0, {1, 1});
            runs.push_back(Quad({{0, top}, {static_cast<float>(width), top + 2}}, toScreen, tint));
            for (int x = 0; x < width; ++x) {
                const auto left = static_cast<float>(x);
                pixels.push_back(Quad({{left, top}, {left + 1, top + 2}}, toScreen, tint));
            }
        }
        for (const bool wideVectors : {true, false}) {
            Frames whole(false, wideVectors);
            Frames apart(false, wideVectors);
            for (Frames* frames : {&whole, &apart})
                frames->texture->Write(texels, 0, 0);
            whole.Draw(runs);
            apart.Draw(pixels);
            EXPECT_TRUE(whole.Shows(apart)) << "tint " << std::hex << tint << ", wide " << wideVectors;
        }
    }
}

// A window of SDL's driver that shows nothing, whose surface lies in memory as a desktop window's does.
class HiddenWindow {
public:
    HiddenWindow(int width, int height) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            _window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    }
    ~HiddenWindow() {
        renderer.reset();
        if (_window)
            SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;

    SDL_Window* Get() const { return _window; }

    // What the window's surface holds in this rectangle, less the opacity that it doesn't keep, the top row first.
    std::vector<Pixel> Shown(const Rect& place) const {
        const SDL_Surface* surface = SDL_GetWindowSurface(_window);
        std::vector<Pixel> shown;
        for (int y = ToInt(place.Min.Y); y < ToInt(place.Max.Y); ++y) {
            const auto* row = reinterpret_cast<const Pixel*>(static_cast<const uint8_t*>(surface->pixels) +
                                                             static_cast<ptrdiff_t>(y) * surface->pitch);
            for (int x = ToInt(place.Min.X); x < ToInt(place.Max.X); ++x)
                shown.push_back(row[x] & 0xffffff);
        }
        return shown;
    }

    // Drawn before the window goes.
    std::unique_ptr<Renderer> renderer;

private:
    SDL_Window* _window = nullptr;
};

std::vector<Pixel> Opaque(const Bitmap& picture) {
    std::vector<Pixel> pixels(picture.Row(0), picture.Row(picture.GetHeight()));
    for (Pixel& pixel : pixels)
        pixel &= 0xffffff;
    return pixels;
}

TEST_F(Drawing, AWindowShowsEveryFrameThoughItsSurfaceIsMadeAnewOrMoves) {
    HiddenWindow window(260, 200);
    ASSERT_TRUE(window.Get()) << SDL_GetError();
    window.renderer = Renderer::CreateSoftware(window.Get());
    const std::unique_ptr<Texture> texture = window.renderer->CreateTexture(128, 64);
    texture->Write(SampleTexels(false), 0, 0);
    Rect place{{30, 0}, {230, 200}};
    // Draws a frame with someone at `x`, and gives what it should show, drawn afresh without a window.
    const auto draw = [&](float x) {
        const std::array scene{Background, PersonAt({x, 100})};
        window.renderer->BeginFrame(place);
        window.renderer->Draw(*texture, scene);
        window.renderer->EndFrame();
        Frames afresh;
        afresh.Draw(scene);
        return Opaque(afresh.renderer->ReadPicture());
    };
    // The window's columns beside the picture, which are black.
    const auto areMarginsBlack = [&] {
        const auto windowWidth = static_cast<float>(SDL_GetWindowSurface(window.Get())->w);
        std::vector<Pixel> shown = window.Shown({{0, 0}, {place.Min.X, 200}});
        const std::vector<Pixel> right = window.Shown({{place.Max.X, 0}, {windowWidth, 200}});
        shown.insert(shown.end(), right.begin(), right.end());
        return !shown.empty() && std::ranges::all_of(shown, [](Pixel pixel) { return pixel == 0; });
    };

    for (const float x : {50.0f, 54.0f, 54.0f, 90.0f}) {
        const std::vector<Pixel> expected = draw(x);
        window.renderer->Present();
        ASSERT_EQ(window.Shown(place), expected) << x;
        ASSERT_EQ(Opaque(window.renderer->ReadPicture()), expected) << x;
    }
    EXPECT_TRUE(areMarginsBlack());

    // Resized and back before the next frame: a new surface of the same size, which holds none of what the last one
    // showed, with the picture in the same place.
    SDL_SetWindowSize(window.Get(), 260, 210);
    SDL_SetWindowSize(window.Get(), 260, 200);
    std::vector<Pixel> expected = draw(90);
    window.renderer->Present();
    EXPECT_EQ(window.Shown(place), expected);

    // A surface made anew after the frame was filled, and before it was sent; then a picture placed elsewhere.
    draw(60);
    SDL_SetWindowSize(window.Get(), 300, 200);
    window.renderer->Present();
    place = {{50, 0}, {250, 200}};
    expected = draw(60);
    window.renderer->Present();
    EXPECT_EQ(window.Shown(place), expected);
    EXPECT_TRUE(areMarginsBlack());

    // Wider than the window, the picture is drawn in memory of its own and copied as far as the window reaches.
    SDL_SetWindowSize(window.Get(), 150, 200);
    place = {{0, 0}, {200, 200}};
    expected = draw(70);
    window.renderer->Present();
    EXPECT_EQ(Opaque(window.renderer->ReadPicture()), expected);
    std::vector<Pixel> reached;
    for (size_t row = 0; row < 200; ++row)
        reached.insert(reached.end(), expected.begin() + static_cast<ptrdiff_t>(row * 200),
                       expected.begin() + static_cast<ptrdiff_t>(row * 200 + 150));
    EXPECT_EQ(window.Shown({{0, 0}, {150, 200}}), reached);
}

TEST_F(Drawing, ThePictureIsLetterboxed) {
    Display& display = engine.GetDisplay();
    display.Resize({800, 400});
    EXPECT_EQ(Screen::GetSize(), (Vec2{400, 400}));
    EXPECT_EQ(Screen::GetCanvasScale(), 2);
    EXPECT_EQ(display.ToScreen({0.25f, 0}), (Vec2{0, 400}));
}

} // namespace
} // namespace tillside
