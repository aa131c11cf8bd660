#include "phone/ports/photo_viewer.h"
#include "pictures/pictures.h"
#include "ui/windows/windows_system.h"

namespace tillside {

TEST_F(Pictures, PhotoViewer) {
    Start();
    game.Get<WindowsSystem>().OpenWindow<PhotoViewerWindow>(
        {.Photo = PhotoConfig{.Type = SpriteType::ChatPhoto, .FullResSpriteName = "location-2"}});
    game.RunFor(1);
    game.Screenshot("PhotoViewerWindow");
}

} // namespace tillside
