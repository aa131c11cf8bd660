/*
 * Looks for a sprite in the game's resources first and downloads it only when that gives none.
 * Each new name or clear raises a request number, which a finished download compares with its own
 * before it touches the view.
 */
#include "screens/widgets/image_with_preloader_view.h"

#include "core/resources/game_resources.h"
#include "online/downloads/download_helper.h"
#include "screens/widgets/picture_fit.h"

#include <utility>

namespace tillside {

REGISTER_COMPONENT(ImageWithPreloaderView);

ImageWithPreloaderView::ImageWithPreloaderView() = default;

Task<> ImageWithPreloaderView::SetSprite(std::string spriteName) {
    // The same name again changes nothing, whether its picture is shown or still on its way.
    if (spriteName == _spriteName)
        co_return;
    CancelDownload();
    _spriteName = spriteName;
    const int request = ++_latestRequest;

    Show(_resources->GetSprite(spriteName));
    if (_image->GetSprite())
        co_return;
    _downloading = spriteName;
    Sprite downloaded = co_await DownloadHelper::LoadImageAsync(std::move(spriteName));
    if (request != _latestRequest)
        co_return;
    // Emptied so that a later cancel doesn't name a download that has already finished.
    _downloading.clear();
    Show(std::move(downloaded));
}

void ImageWithPreloaderView::Clear() {
    CancelDownload();
    ++_latestRequest;
    _spriteName.clear();
    _image->SetSprite({});
    // Without a sprite, an image would draw a blank rectangle.
    _image->SetEnabled(false);
}

void ImageWithPreloaderView::CancelDownload() {
    if (!_downloading.empty())
        DownloadHelper::CancelTask(std::exchange(_downloading, {}));
}

void ImageWithPreloaderView::Show(Sprite sprite) {
    _preloader->SetActive(!sprite);
    _image->SetEnabled(static_cast<bool>(sprite));
    _image->SetSprite(std::move(sprite));
    CalculateImageRatio();
}

void ImageWithPreloaderView::OnResized() {
    if (_image)
        CalculateImageRatio();
}

void ImageWithPreloaderView::CalculateImageRatio() {
    FitImage(*_image, GetNode().GetSize(), _forceHeightControl,
             _preventOverflowMask ? Overflow::Prevent : Overflow::Allow);
}

} // namespace tillside
