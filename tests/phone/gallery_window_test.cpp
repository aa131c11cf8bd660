/*
 * Opens the gallery window over a fixed balance of 35 photos and drives it with real drags and
 * taps. The fixture rewrites the photo list before it enters the level, then unlocks one photo, so
 * tests can name cards by page and index and know which photo lies there. Results are read from
 * the window's own getters and from the nodes on screen, since a page number alone would not show
 * that the right cards were drawn. Each test passes its filter through the params given to the
 * window.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "economy/ports/gallery_system.h"
#include "engine/graphics/screen.h"
#include "phone/gallery/gallery_window.h"
#include "phone/gallery/photo_viewer_window.h"
#include "phone/ports/gallery_windows.h"
#include "support/play.h"
#include "ui/toasts/text_message_ui.h"
#include "ui/views/level_ui.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

// 35 photos: 30 of nobody's, then 3 of character 4 and 2 of collection 6; photo 31 is unlocked.
class Gallery : public Play {
protected:
    void SetUp() override {
        game.Start(Offline());
        // The config is handed out as const, so the cast lets the fixture edit the very object
        // that the game reads. This comes before GoToLevel, so the level starts with these photos.
        auto& balance = const_cast<BalanceConfig&>(game.Get<GameBalanceConfigs>().DefaultBalance());
        balance.Photos.clear();
        for (int id = 1; id <= 35; ++id) {
            PhotoConfig& photo = balance.Photos.emplace_back(PhotoConfig{
                .ID = id, .PreviewSpriteName = "loading_art", .FullResSpriteName = "photo_" + std::to_string(id)});
            photo.CharacterId = id > 30 && id <= 33 ? 4 : 0;
            photo.CollectionId = id > 33 ? 6 : 0;
        }
        game.GoToLevel(1);
        game.RunFor(1);
        game.Get<IGallerySystem>().UnlockGalleryItem(31);
    }

    PhotoPagesWindow& Open(GalleryParams params = {}) {
        auto* window = game.Get<WindowsSystem>().OpenWindow<GalleryWindow>(std::move(params));
        game.WaitFor("GalleryWindow");
        return *window;
    }
    // Search::All counts inactive cards too, so an index keeps its meaning on a page whose content
    // is hidden. The index is not checked and must lie within the page's cards.
    GalleryItemUi& Card(std::string_view page, int index) {
        const Node& view = game.Find(fmt::format("GalleryWindow/{}", page));
        return *view.FindAllBelow<GalleryItemUi>(Search::All)[index];
    }
    // A length in canvas units times the canvas scale gives pixels, so a swipe covers the same
    // share of the canvas at any resolution. Negative lengths drag left, to the next page. The
    // half second lets the page come to rest before anything is checked.
    void Swipe(float canvasUnits) {
        const Vec2 start = game.PixelOf(game.Find("GalleryWindow/Pages"));
        game.Drag(start, start + Vec2{canvasUnits * Screen::GetCanvasScale(), 0});
        game.RunFor(0.5f);
    }
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const TextMessageUI* toast : game.Get<LevelUI>().GetNode().FindAllBelow<TextMessageUI>(Search::ActiveOnly))
            texts.push_back(game.TextOf(toast->GetNode().GetPath()));
        return texts;
    }
};

// Unfiltered, 35 photos and 20 stubs make 55 cards, which at 20 a page need 3 pages. A collection
// gets no stubs: 2 photos, 2 cards. A character without photos still fills one page with 20 stubs,
// and the target character reads -1.
TEST_F(Gallery, CountsItsPagesFromThePhotosAndTheStubs) {
    const struct {
        GalleryParams Params;
        int Photos;
        int Total;
        int Pages;
        int Character;
    } cases[] = {
        {{}, 35, 55, 3, 0},
        {{.CharacterId = 4}, 3, 18, 1, 4},
        {{.CharacterId = 9}, 0, 20, 1, -1},
        {{.Collection = CollectionConfig{.ID = 6}}, 2, 2, 1, 0},
    };
    for (const auto& [params, photos, total, pages, character] : cases) {
        PhotoPagesWindow& window = Open(params);
        EXPECT_EQ(window.GetPhotos().size(), photos);
        EXPECT_EQ(window.GetTotalCount(), total);
        EXPECT_EQ(window.GetPageCount(), pages);
        EXPECT_EQ(window.GetTargetCharacterId(), character);
        window.ForceClose();
        game.Step();
    }
}

// With 11 photos for character 4 the total is 11, so no stub is added, whereas 3 photos gave 18
// cards. The level is entered again after the photos change hands.
TEST_F(Gallery, ACharacterWithMorePhotosThanHalfTheStubsGetsACardForEach) {
    auto& balance = const_cast<BalanceConfig&>(game.Get<GameBalanceConfigs>().DefaultBalance());
    for (PhotoConfig& photo : balance.Photos)
        photo.CharacterId = photo.ID <= 11 ? 4 : 0;
    game.GoToLevel(1);
    EXPECT_EQ(Open({.CharacterId = 4}).GetTotalCount(), 11);
}

TEST_F(Gallery, SwipesTurnThePagesBothWaysAndWrap) {
    PhotoPagesWindow& window = Open();
    EXPECT_EQ(Card("First", 0).GetPhotoId(), 1);
    EXPECT_TRUE(Card("First", 0).IsLocked());
    Swipe(-400);
    EXPECT_EQ(window.GetCurrentPage(), 1);
    // Page two: photos 21 to 35, photo 31 unlocked, then stubs drawn as locked cards without a photo.
    EXPECT_EQ(Card("Second", 10).GetPhotoId(), 31);
    EXPECT_FALSE(Card("Second", 10).IsLocked());
    // Page two begins at photo 21, so index 15 would be photo 36, past the last one: the first
    // stub, with photo id 0.
    EXPECT_EQ(Card("Second", 15).GetPhotoId(), 0);
    EXPECT_TRUE(Card("Second", 15).GetNode().IsActive());
    // The page that left is emptied.
    EXPECT_TRUE(Card("First", 0).IsLocked());
    EXPECT_FALSE(game.Find("GalleryWindow/First/PageContent").IsActive());

    // From page 1 back to 0, then back once more, which wraps to the last page, 2. The swipe
    // forward from there wraps to 0.
    Swipe(400);
    Swipe(400);
    EXPECT_EQ(window.GetCurrentPage(), 2);
    Swipe(-400);
    EXPECT_EQ(window.GetCurrentPage(), 0);
    // A short drag is no swipe.
    Swipe(-100);
    EXPECT_EQ(window.GetCurrentPage(), 0);
}

TEST_F(Gallery, ASinglePageStaysPut) {
    PhotoPagesWindow& window = Open({.CharacterId = 4});
    Swipe(-400);
    EXPECT_EQ(window.GetCurrentPage(), 0);
    EXPECT_EQ(game.Find("GalleryWindow/First").GetAnchoredPosition().X, 0);
}

// For character 4 the cards hold photos 31 to 33, so index 0 is the unlocked photo 31 and index 1
// the locked photo 32.
TEST_F(Gallery, ALockedCardSaysHowItIsEarnedAndAnUnlockedOneOpensFullSize) {
    Open({.CharacterId = 4});
    game.Tap(Card("First", 1).GetNode());
    game.RunFor(0.2f);
    EXPECT_FALSE(game.IsShown("PhotoViewerWindow"));
    EXPECT_THAT(Toasts(), testing::Contains(testing::HasSubstr("unlock")));

    game.Tap(Card("First", 0).GetNode());
    game.WaitFor("PhotoViewerWindow");
    EXPECT_EQ(game.Get<WindowsSystem>().GetWindow<PhotoViewerWindow>()->GetShownPhoto().ID, 31);
    game.Tap("PhotoViewerWindow/Close");
    game.WaitUntilGone("PhotoViewerWindow");
    EXPECT_TRUE(game.IsShown("GalleryWindow"));
}

TEST_F(Gallery, SwipesWaitWhileAPhotoIsOpen) {
    PhotoPagesWindow& window = Open();
    Swipe(-400);
    ASSERT_EQ(window.GetCurrentPage(), 1);
    game.Tap(Card("Second", 10).GetNode());
    game.WaitFor("PhotoViewerWindow");
    Swipe(-400);
    EXPECT_EQ(window.GetCurrentPage(), 1);
    game.Get<WindowsSystem>().CloseWindow<PhotoViewerWindow>();
    game.WaitUntilGone("PhotoViewerWindow");
    // The same swipe that was ignored under the viewer now turns the page, so closing the viewer
    // lifts the block.
    Swipe(-400);
    EXPECT_EQ(window.GetCurrentPage(), 2);
}

} // namespace
} // namespace tillside
