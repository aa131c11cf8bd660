/*
 * Shows one of three things: a moving avatar, a photo's video or a still picture. CanOpen checks
 * the parameters that Open then relies on. A still comes from the game's resources when they have
 * it, and otherwise from a download whose number decides, once it ends, whether its picture may
 * still be shown. Closing cancels the download and empties all three views.
 */
#include "phone/gallery/photo_viewer_window.h"

#include "core/balance/level_tables.h"
#include "core/resources/game_resources.h"
#include "online/downloads/download_helper.h"
#include "phone/gallery/find_photo.h"
#include "phone/gallery/photo_view_control.h"
#include "screens/widgets/animated_avatar_view.h"
#include "screens/widgets/video_player_ui_view.h"

namespace tillside {

REGISTER_COMPONENT(PhotoViewerWindow);

PhotoViewerWindow::PhotoViewerWindow() = default;

void PhotoViewerWindow::Init() {
    BaseWindow::Init();
    _photoControl->Init();
}

bool PhotoViewerWindow::CanOpen(const WindowParams& params) {
    const PhotoViewerParams* shown = params.Find<PhotoViewerWindow>();
    if (!shown)
        return false;
    // An avatar's card takes precedence here and in Open; the photo is looked at only without one.
    const bool valid = shown->AvatarOf ? shown->AvatarOf->IsAnimatedAvatar : shown->Photo.has_value();
    return valid && BaseWindow::CanOpen(params);
}

void PhotoViewerWindow::Open(const WindowParams& params) {
    // The window may have shown another kind of content last time, so everything is hidden and
    // each path turns on just what it needs.
    _video->GetNode().SetActive(false);
    _photoControl->GetNode().SetActive(false);
    _avatar->GetNode().SetActive(false);
    _preloader->SetActive(false);
    BaseWindow::Open(params);

    const PhotoViewerParams& shown = *params.Find<PhotoViewerWindow>();
    if (shown.AvatarOf) {
        _avatar->GetNode().SetActive(true);
        _avatar->ShowAnimatedAvatar(shown.AvatarOf->Skin);
    } else {
        ShowPhoto(*shown.Photo);
    }
}

void PhotoViewerWindow::ShowPhoto(const PhotoConfig& photo) {
    // A row read back from a save follows the table's changes.
    const PhotoConfig* current = FindPhotoByPicture(_tables->Photos, photo.FullResSpriteName);
    _photo = current ? *current : photo;
    // Comes before the new photo is shown, or an earlier picture could arrive on top of it.
    CancelDownload();

    // A video wins over the still picture and returns before the spinner and the photo view are
    // turned on.
    if (!_photo.AnimationUri.empty()) {
        _video->GetNode().SetActive(true);
        _video->ShowVideoByUri(_photo.AnimationUri);
        return;
    }
    _preloader->SetActive(true);
    _photoControl->GetNode().SetActive(true);
    _photoControl->GetImage().SetEnabled(false);
    Sprite picture = _resources->GetSprite(_photo.FullResSpriteName);
    if (picture)
        ShowPicture(std::move(picture));
    else
        DownloadPicture(_photo.FullResSpriteName);
}

Task<> PhotoViewerWindow::DownloadPicture(std::string endPoint) {
    // If this is download 2 and another photo is shown meanwhile, the cancel raises the count to 3
    // and the new download to 4. This one then resumes, sees 2 against 4 and leaves without
    // touching _downloading, which by now names the newer picture.
    const int download = ++_latestDownload;
    // Stored before endPoint is moved away, because CancelDownload needs the name.
    _downloading = endPoint;
    Sprite picture = co_await DownloadHelper::LoadImageAsync(std::move(endPoint));
    if (download != _latestDownload)
        co_return;
    _downloading.clear();
    // One that can't be had leaves the spinner up.
    if (picture)
        ShowPicture(std::move(picture));
}

void PhotoViewerWindow::CancelDownload() {
    ++_latestDownload;
    if (!_downloading.empty())
        DownloadHelper::CancelTask(std::exchange(_downloading, {}));
}

void PhotoViewerWindow::ShowPicture(Sprite picture) {
    _preloader->SetActive(false);
    _photoControl->GetImage().SetEnabled(true);
    _photoControl->SetSprite(std::move(picture));
}

void PhotoViewerWindow::OnClosed() {
    BaseWindow::OnClosed();
    // Cancelled before the views are emptied, so that a late picture can't fill them again.
    CancelDownload();
    // A downloaded picture is the window's alone and goes with it; the game's own stay loaded.
    _photoControl->Clear();
    _video->Clear();
    _avatar->Clear();
}

} // namespace tillside
