/*
 * Photographs the photo viewer, the gallery and the collections. The viewer comes from a
 * ready-made demo, while the other test earns part of the content through the game's own systems
 * and then goes from window to window.
 */
#include "core/state/game_flags.h"
#include "economy/ports/gallery_system.h"
#include "phone/collections/collection_windows.h"
#include "phone/collections/collections_system.h"
#include "phone/ports/gallery_windows.h"
#include "pictures/pictures.h"
#include "support/window_demos.h"
#include "ui/windows/windows_system.h"

namespace tillside {

TEST_F(Pictures, PhotoViewer) {
    Start();
    OpenDemo("PhotoViewerWindow", game, world);
    game.RunFor(1);
    game.Screenshot("PhotoViewerWindow");
}

// The gallery and the collections with the game's own photos and collections, some of them earned.
TEST_F(Pictures, GalleryAndCollections) {
    Start();
    game.Get<GameFlags>().Set(GameFlag::PhoneUsageUnlocked, FlagScope::Global);
    auto& collections = game.Get<CollectionsSystem>();
    const auto& rows = collections.GetConfigs();
    // Rows 0 and 1 are both used below, so a shorter list has to end the test here.
    ASSERT_GE(rows.size(), 2U);
    // Row 0 is completed and row 1 left as it is, so the list shows both states.
    collections.FinishCollectionByInApp(rows[0].ID);
    for (const PhotoConfig& photo : game.Get<IGallerySystem>().GetAllAvailablePhotos()) {
        // The finished collection's photos and the avatars are unlocked and the rest stay as they
        // were, giving a mixed gallery.
        if (photo.CollectionId == rows[0].ID || photo.Type == SpriteType::CharacterAvatar)
            game.Get<IGallerySystem>().UnlockGalleryItem(photo.ID);
    }
    auto& windows = game.Get<WindowsSystem>();
    windows.OpenWindow<GalleryWindow>({});
    game.WaitFor("GalleryWindow");
    game.RunFor(1);
    game.Screenshot("GalleryWindow");
    windows.CloseWindow<GalleryWindow>();
    game.WaitUntilGone("GalleryWindow");

    windows.OpenWindow<CollectionsWindow>();
    game.WaitFor("CollectionsWindow");
    game.RunFor(1);
    game.Screenshot("CollectionsWindow");
    windows.OpenWindow<CollectionInfoWindow>(
        Handle<ICollectionItemData>(collections.GetCollectionItemData(rows[1].ID)));
    game.WaitFor("CollectionInfoWindow");
    game.RunFor(1);
    game.Screenshot("CollectionInfoWindow");
    // Just the info window closes; nothing here closes the list of collections opened before it.
    windows.CloseWindow<CollectionInfoWindow>();
    game.WaitUntilGone("CollectionInfoWindow");
    windows.OpenWindow<CollectionGalleryWindow>({.Collection = rows[0]});
    game.WaitFor("CollectionGalleryWindow");
    game.RunFor(1);
    game.Screenshot("CollectionGalleryWindow");
}

} // namespace tillside
