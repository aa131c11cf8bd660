/*
 * Checks how pictures are fitted to a frame and how the widgets for images, videos, avatars, drags
 * and safe areas behave. The Play tests start a game past the tutorial, put a picture or film into
 * the server's storage, instantiate a widget under the level UI and run frames until it reacts.
 * The Widgets tests build a small tree from markup instead, without starting a game. Downloads
 * arrive over later frames, so a test looks at the waiting state right after asking and at the
 * result after running on.
 */
#include "core/balance/level_tables.h"
#include "core/tools/find.h"
#include "engine/graphics/screen.h"
#include "engine/storage/files.h"
#include "engine/video/video_file.h"
#include "screens/widgets/animated_avatar_view.h"
#include "screens/widgets/drag_listener.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "screens/widgets/picture_fit.h"
#include "screens/widgets/video_player_ui_view.h"
#include "support/avatar_films.h"
#include "support/engine/engine_test.h"
#include "support/play.h"
#include "ui/views/level_ui.h"

#include <filesystem>
#include <functional>

namespace tillside {
namespace {

using testing::ElementsAre;
using Widgets = EngineTest;

TEST(PictureFit, SpansOneAxisAndOverflowsToCoverTheOther) {
    const struct {
        Vec2 Picture, Frame;
        Axis Leading;
        Overflow Over;
        Vec2 Size;
    } cases[] = {
        {{1, 2}, {100, 100}, Axis::X, Overflow::Allow, {100, 200}},
        {{1, 2}, {100, 250}, Axis::X, Overflow::Allow, {200, 400}},
        {{1, 2}, {100, 250}, Axis::X, Overflow::Prevent, {100, 200}},
        {{2, 1}, {400, 100}, Axis::Y, Overflow::Allow, {400, 200}},
    };
    // A 1 by 2 picture led by X in a 100 by 250 frame first becomes 100 by 200, which leaves 50 of
    // the height bare. Overflow::Prevent keeps that size; Overflow::Allow expects it doubled, 200
    // by 400.
    for (const auto& [picture, frame, leading, overflow, size] : cases)
        EXPECT_EQ(FitPicture(picture, frame, leading, overflow), size) << size.X << " by " << size.Y;
}

TEST_F(Play, AnImageViewShowsOnlyThePictureAskedForLast) {
    game.Start(PastTutorial());
    // The picture is a screenshot, so its size is the screen's; the size check further down tells
    // it from any other sprite by that.
    std::filesystem::copy(game.Screenshot("Download"), world.Storage.PathOf("holiday.png"));
    Node& node = game.Get<LevelUI>().GetNode().Instantiate("ImageWithPreloaderView");
    auto& view = *node.Get<ImageWithPreloaderView>();
    const Node& preloader = *node.FindNode("Preloader");

    view.SetSprite("holiday.png");
    EXPECT_TRUE(preloader.IsActive());
    // The download of holiday.png is still on its way here. Were its late arrival not ignored, it
    // would replace "soft" within the second that follows.
    view.SetSprite("soft");
    game.RunFor(1);
    EXPECT_EQ(view.GetImage().GetSprite(), Sprite::Get("soft"));

    view.SetSprite("missing.png");
    view.SetSprite("holiday.png");
    ASSERT_TRUE(game.RunUntil([&] { return !preloader.IsActive(); }));
    game.RunFor(1);
    EXPECT_EQ(view.GetImage().GetSprite().GetSize(), Screen::GetSize());

    // A picture that can't be had leaves the preloader turning and the image disabled, so the
    // sprite shown before doesn't stay on view.
    view.SetSprite("missing.png");
    game.RunFor(1);
    EXPECT_TRUE(preloader.IsActive() && !view.GetImage().IsEnabled());

    // A download overtaken by another picture, or by a clear, is ended: it never reaches the cache.
    const std::filesystem::path cached = std::filesystem::path(game.GetDataPath()) / "cache";
    // The answers are held back a second, which leaves time to overtake the download after one
    // step. Running for two seconds then outlasts the delay, so a file that is absent from the
    // cache was dropped and isn't merely late.
    world.Server.Fail("GET /late*", Fault::Delay(1));
    const struct {
        const char* Endpoint;
        std::function<void()> Overtake;
    } cases[] = {
        {"late1.png", [&] { view.Clear(); }},
        {"late2.png", [&] { view.SetSprite("soft"); }},
    };
    for (const auto& [endpoint, overtake] : cases) {
        // The file does exist on the server, so without the overtaking this download would succeed
        // and be cached.
        std::filesystem::copy(world.Storage.PathOf("holiday.png"), world.Storage.PathOf(endpoint));
        view.SetSprite(endpoint);
        game.Step();
        overtake();
        game.RunFor(2);
        EXPECT_FALSE(std::filesystem::exists(cached / endpoint)) << endpoint;
    }
    EXPECT_TRUE(std::filesystem::exists(cached / "holiday.png")) << "a download that came is kept";
}

// A landscape film of flat pictures, three seconds long.
void WriteLandscapeClip(const std::string& path) {
    VideoWriter writer(path, 64, 32, 8);
    // 24 pictures at 8 a second make the three seconds. The grey step stays in the lowest byte:
    // 0x20 + 23 * 8 is 216, so nothing carries into the next channel.
    for (int index = 0; index < 24; ++index)
        writer.Add(Bitmap(64, 32, 0xff202020 + static_cast<Pixel>(index * 8)));
    writer.Finish();
}

TEST_F(Play, AVideoViewPlaysADownloadOnceItsFirstPictureIsThere) {
    game.Start(PastTutorial());
    WriteLandscapeClip(world.Storage.PathOf("clip.webm"));
    Node& node = game.Get<LevelUI>().GetNode().Instantiate("VideoPlayerUiView");
    auto& view = *node.Get<VideoPlayerUiView>();
    const Node& preloader = *node.FindNode("Preloader");
    int prepared = 0;
    // A video moves on only in the frames that draw it.
    const auto playFor = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            game.Step();
            game.GetEngine().Draw();
        }
    };

    // The callback counts how often a video became ready. It must run once for this request and
    // not at all for the one that is cleared below.
    view.ShowVideoByUri("clip.webm", {&node, [&] { ++prepared; }});
    EXPECT_TRUE(preloader.IsActive());
    EXPECT_EQ(view.GetRenderImage().GetAlpha(), 0);
    playFor(1);
    ASSERT_EQ(prepared, 1);
    EXPECT_FALSE(preloader.IsActive());
    EXPECT_EQ(view.GetRenderImage().GetAlpha(), 1);
    EXPECT_TRUE(view.GetPlayer().IsPlaying());
    EXPECT_GT(view.GetPlayer().GetPictureIndex(), 0);

    // Wider than tall on an upright screen: turned, and as long as the parent is high.
    const Node& image = view.GetRenderImage().GetNode();
    EXPECT_EQ(image.GetRotation(), -90);
    EXPECT_FLOAT_EQ(image.GetSize().X, node.GetParent()->GetSize().Y);
    // The clip is 64 by 32, so its short side is half of its long one.
    EXPECT_FLOAT_EQ(image.GetSize().Y, image.GetSize().X / 2);

    // A download that was cleared before it came shows nothing.
    view.ShowVideoByUri("clip.webm", {&node, [&] { ++prepared; }});
    // Clear comes before any frame has run, while the download is still pending; the second of
    // play that follows gives a late answer the chance to show itself.
    view.Clear();
    playFor(1);
    EXPECT_EQ(prepared, 1);
    EXPECT_FALSE(view.GetPlayer().IsPrepared());
    EXPECT_TRUE(view.GetPlayer().GetPath().empty());
}

TEST_F(Play, ACardWhoseAvatarMovesShowsItsStillAndThenItsFilm) {
    game.Start(PastTutorial());
    // The film has to be on the server before the view asks for it.
    ServeAvatarFilm(world, "Character_7_avatar");
    Node& node = game.Get<LevelUI>().GetNode().Instantiate("AnimatedAvatarView");
    auto& view = *node.Get<AnimatedAvatarView>();
    const auto& cards = game.Get<LevelTables>().CharacterCards;
    const auto playFor = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            game.Step();
            game.GetEngine().Draw();
        }
    };

    // The still comes from a sprite at hand and shows in the same call, while the film needs
    // frames to load. Once the film plays, the still is switched off and the film has taken its
    // size, so the card doesn't jump.
    view.ShowCardAvatar(FindBy(cards, &CharacterCardConfig::CardId, 7));
    EXPECT_TRUE(node.IsActive());
    EXPECT_TRUE(view.GetPreviewImage().IsEnabled());
    EXPECT_EQ(view.GetPreviewImage().GetSprite(), Sprite::Get("Character_7"));
    playFor(1);
    EXPECT_FALSE(view.GetPreviewImage().IsEnabled());
    EXPECT_TRUE(view.GetVideoView().GetPlayer().IsPlaying());
    EXPECT_EQ(view.GetRenderImage().GetNode().GetSize(), view.GetPreviewImage().GetNode().GetSize());

    // A card whose avatar stands still hides the view, and its film stops.
    view.ShowCardAvatar(FindBy(cards, &CharacterCardConfig::CardId, 2));
    EXPECT_FALSE(node.IsActive());
    EXPECT_FALSE(view.GetVideoView().GetPlayer().IsPlaying());
}

TEST_F(Widgets, OnlyALongDragIsASwipe) {
    Node& root =
        Show(R"(<Canvas><DragListener anchor="fill"><Add.HitArea/><Add.CanvasGroup/></DragListener></Canvas>)");
    auto& listener = *root.FindBelow<DragListener>();
    std::vector<Vec2> swipes;
    int drags = 0;
    listener.OnDragSwipeDirection().Add(&root, [&](Vec2 direction) { swipes.push_back(direction); });
    listener.OnEndDragging.Add(&root, [&] { ++drags; });

    const Vec2 middle = PixelOf(root);
    // The offsets are in canvas units and are scaled to pixels for the drag. 240 units is too
    // short for a swipe but still ends a drag, hence three drags and two swipes. The longer axis
    // gives the direction: (-500, 100) becomes (-1, 0) and (100, 500) becomes (0, 1).
    for (const Vec2 units : {Vec2{240, 0}, Vec2{-500, 100}, Vec2{100, 500}})
        Drag(middle, middle + units * Screen::GetCanvasScale());
    EXPECT_THAT(swipes, ElementsAre(Vec2{-1, 0}, Vec2{0, 1}));
    EXPECT_EQ(drags, 3);
}

TEST_F(Widgets, ASafeAreaFollowsTheNotchOnItsChosenEdges) {
    Show(R"(<Canvas>
              <SafeArea anchor="fill" top="true"><ImageFillToScreen><Add.Image sprite="loading_art"/></ImageFillToScreen></SafeArea>
            </Canvas>)");
    EXPECT_GE(Find("ImageFillToScreen").GetSize().X, Find("SafeArea").GetSize().X - 1);

    // The markup turns on the top edge alone, so the left margin of 20 must change nothing. A top
    // margin of a quarter of the height lowers the upper anchor from 1 to 0.75.
    Screen::SetSafeMargins({.Left = 20, .Top = Screen::GetSize().Y / 4});
    Step();
    EXPECT_EQ(Find("SafeArea").GetAnchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(Find("SafeArea").GetAnchorMax(), (Vec2{1, 0.75f}));
}

} // namespace
} // namespace tillside
