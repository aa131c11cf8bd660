/*
 * Checks how a photo is looked up by the name of its picture, then how the viewer window shows
 * one: its fit to the screen, its download, its zoom and drag, and the cases in which it does not
 * open. The fixture writes two pictures into the storage host, one lying and one upright, so that
 * opening them goes through a real download. The spinner is the sign to wait for, because size and
 * rotation are checked only once the picture has landed.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "engine/canvas/pointer.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/screen.h"
#include "phone/gallery/find_photo.h"
#include "phone/gallery/photo_view_control.h"
#include "phone/gallery/photo_viewer_window.h"
#include "phone/ports/photo_viewer.h"
#include "support/play.h"
#include "ui/views/level_ui.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

// "Character_1" also occurs inside "Character_12_photo", which comes first, yet photo 2 must win:
// without folder and extension its name matches exactly. "Character_12" matches no name exactly
// and falls to photo 1, which contains it.
TEST(FindPhoto, TakesTheExactNameBeforeOneThatHoldsIt) {
    const std::vector<PhotoConfig> photos = {
        {.ID = 1, .FullResSpriteName = "Character_12_photo"},
        {.ID = 2, .FullResSpriteName = "photos/Character_1.png"},
        {.ID = 3, .FullResSpriteName = "Character_1_beach"},
    };
    const struct {
        std::string_view Name;
        int Id;
    } cases[] = {
        {"photos/Character_1.png", 2},
        {"Character_1", 2},
        {"beach", 3},
        {"Character_12", 1},
        {"", 0},
        {"Character_4", 0},
    };
    for (const auto& [name, id] : cases) {
        const PhotoConfig* found = FindPhotoByPicture(photos, name);
        // A null result is written as 0, an id that no photo here has.
        EXPECT_EQ(found ? found->ID : 0, id) << name;
    }
}

// The viewer in the main level, with a picture that the game ships and two that only the storage host has.
class PhotoViewer : public Play {
protected:
    void SetUp() override {
        game.Start(PastTutorial());
        Bitmap(400, 200, 0xff3060c0).SavePng(world.Storage.PathOf("wide.png"));
        Bitmap(200, 400, 0xffc06030).SavePng(world.Storage.PathOf("tall.png"));
        auto& balance = const_cast<BalanceConfig&>(game.Get<GameBalanceConfigs>().DefaultBalance());
        balance.Photos = {
            {.ID = 1, .Type = SpriteType::ChatPhoto, .FullResSpriteName = "loading_art"},
            {.ID = 2, .Type = SpriteType::ChatPhoto, .FullResSpriteName = "wide.png"},
            {.ID = 3, .Type = SpriteType::ChatPhoto, .FullResSpriteName = "tall.png"},
        };
    }

    // Returns null when the window refuses to open, so callers that use the pointer assert on it
    // first.
    PhotoViewerWindow* Open(std::string_view picture) {
        auto* window = game.Get<WindowsSystem>().OpenWindow<PhotoViewerWindow>(
            {.Photo = PhotoConfig{.Type = SpriteType::ChatPhoto, .FullResSpriteName = std::string(picture)}});
        game.RunFor(0.5f);
        return window;
    }
    // Looked up by path on each call, so after one viewer is closed and another opened it finds
    // the control of the new one.
    PhotoViewControl& Control() { return game.Find<PhotoViewControl>("PhotoViewerWindow/Window/Photo"); }
    Node& Photo() { return Control().GetNode(); }
    const Node& Spinner() { return game.Find("PhotoViewerWindow/Window/Preloader"); }
};

// The wide picture is 400 by 200, so its height comes out as half its width. The upright one is
// fitted to the screen's height instead, with the same margins and no turn.
TEST_F(PhotoViewer, AWidePhotoLiesTurnedOnAnUprightScreen) {
    PhotoViewerWindow* window = Open("wide.png");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return !Spinner().IsActive(); }));
    EXPECT_EQ(Photo().GetRotation(), -90);
    // Sized against the screen's width as it is, unturned: the margin of 60 on each side.
    const float width = game.Get<LevelUI>().GetNode().GetSize().X - 120;
    EXPECT_FLOAT_EQ(Photo().GetSize().X, width);
    EXPECT_FLOAT_EQ(Photo().GetSize().Y, width / 2);

    window->ForceClose();
    Open("tall.png");
    ASSERT_TRUE(game.RunUntil([&] { return !Spinner().IsActive(); }));
    EXPECT_EQ(Photo().GetRotation(), 0);
    EXPECT_FLOAT_EQ(Photo().GetSize().Y, game.Get<LevelUI>().GetNode().GetSize().Y - 120);
}

TEST_F(PhotoViewer, ADownloadLeftBehindNeverLandsInTheNextPhoto) {
    auto& windows = game.Get<WindowsSystem>();
    // The answer takes a second, so the window is closed while its download is still on the way.
    world.Server.Fail("GET /tall.png", Fault::Delay(1));
    PhotoViewerWindow* window =
        windows.OpenWindow<PhotoViewerWindow>({.Photo = PhotoConfig{.FullResSpriteName = "tall.png"}});
    ASSERT_NE(window, nullptr);
    game.Step();
    EXPECT_TRUE(Spinner().IsActive());
    window->ForceClose();

    // The shipped picture shows at once, and stays when the old download would have come.
    windows.OpenWindow<PhotoViewerWindow>({.Photo = PhotoConfig{.FullResSpriteName = "loading_art"}});
    game.Step();
    EXPECT_FALSE(Spinner().IsActive());
    // Two seconds outlast the delay of one, so the late answer has had its chance to overwrite the
    // picture.
    game.RunFor(2);
    EXPECT_EQ(Control().GetImage().GetSprite(), Sprite::Get("loading_art"));
}

TEST_F(PhotoViewer, APinchZoomsAboutItsCentreAndADragStopsAtTheEdge) {
    Open("loading_art");
    const Vec3 start = Photo().GetScale();
    // The pivot lies off the photo's centre on purpose: a zoom about the centre would move the
    // point under it and fail the check below.
    const Vec2 pivot = game.PixelOf(Photo()) + Vec2{80, 120};
    const Vec2 underPivot = Pointer::ToLocal(Photo(), pivot);
    game.MoveTo(pivot);
    // 100 pixels apart: three tenths larger, the point under the fingers where it was.
    game.Pinch(100);
    EXPECT_FLOAT_EQ(Photo().GetScale().X, start.X + 0.3f);
    EXPECT_FLOAT_EQ(Photo().GetScale().Y, start.Y + 0.3f);
    const Vec2 after = Pointer::ToLocal(Photo(), pivot);
    EXPECT_NEAR(after.X, underPivot.X, 0.5f);
    EXPECT_NEAR(after.Y, underPivot.Y, 0.5f);

    // Never below the least scale, nor above the most.
    game.Pinch(-5000);
    EXPECT_FLOAT_EQ(Photo().GetScale().Y, 1);
    // At 0.3 per 100 pixels, 5000 pixels would change the scale by 15, far past both limits, so
    // the result must stop at 1 and at 4.
    game.Pinch(5000);
    EXPECT_FLOAT_EQ(Photo().GetScale().Y, 4);

    const Vec2 middle = game.PixelOf(Photo());
    // The drag is much longer than the way to the edge. The photo's centre may go no further than
    // half the parent's width from the middle, so it stops exactly there.
    game.Drag(middle, middle + Vec2{2000, 0}, 20);
    const Vec2 half = Photo().GetParent()->GetSize() / 2;
    EXPECT_FLOAT_EQ(Photo().GetLocalPosition().X, half.X);
    EXPECT_LE(std::abs(Photo().GetLocalPosition().Y), half.Y);
}

// Each refusal shows as a null pointer at once. The wait afterwards makes sure that no window
// turns up late either.
TEST_F(PhotoViewer, OpensNothingWithoutAPhotoOrForAStillAvatar) {
    auto& windows = game.Get<WindowsSystem>();
    EXPECT_EQ(windows.OpenWindow<PhotoViewerWindow>({}), nullptr);
    EXPECT_EQ(windows.OpenWindow<PhotoViewerWindow>({.AvatarOf = CharacterCardConfig{.CardId = 2}}), nullptr);
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("PhotoViewerWindow"));
}

} // namespace
} // namespace tillside
