#include "engine/graphics/screen.h"
#include "engine/storage/files.h"
#include "screens/widgets/drag_listener.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "screens/widgets/picture_fit.h"
#include "support/engine/engine_test.h"
#include "support/play.h"
#include "ui/views/level_ui.h"

#include <filesystem>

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
    for (const auto& [picture, frame, leading, overflow, size] : cases)
        EXPECT_EQ(FitPicture(picture, frame, leading, overflow), size) << size.X << " by " << size.Y;
}

TEST_F(Play, AnImageViewShowsOnlyThePictureAskedForLast) {
    game.Start(PastTutorial());
    std::filesystem::copy(game.Screenshot("Download"), world.Storage.PathOf("photo.png"));
    Node& node = game.Get<LevelUI>().GetNode().Instantiate("ImageWithPreloaderView");
    auto& view = *node.Get<ImageWithPreloaderView>();
    const Node& preloader = *node.FindNode("Preloader");

    view.SetSprite("photo.png");
    EXPECT_TRUE(preloader.IsActive());
    view.SetSprite("soft");
    game.RunFor(1);
    EXPECT_EQ(view.GetImage().GetSprite(), Sprite::Get("soft"));

    view.SetSprite("missing.png");
    view.SetSprite("photo.png");
    ASSERT_TRUE(game.RunUntil([&] { return !preloader.IsActive(); }));
    game.RunFor(1);
    EXPECT_EQ(view.GetImage().GetSprite().GetSize(), Screen::GetSize());

    view.SetSprite("missing.png");
    game.RunFor(1);
    EXPECT_TRUE(preloader.IsActive() && !view.GetImage().IsEnabled());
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

    Screen::SetSafeMargins({.Left = 20, .Top = Screen::GetSize().Y / 4});
    Step();
    EXPECT_EQ(Find("SafeArea").GetAnchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(Find("SafeArea").GetAnchorMax(), (Vec2{1, 0.75f}));
}

} // namespace
} // namespace tillside
