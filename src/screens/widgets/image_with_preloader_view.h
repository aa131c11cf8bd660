#pragma once

#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "engine/graphics/image.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class GameResources;

// Shows a picture by name: the game's own sprite, or else a download, with a preloader until it has come.
class ImageWithPreloaderView final : public BaseUIView {
public:
    ImageWithPreloaderView();

    // A picture that can't be had leaves the preloader up. Another picture, or a clear, ends the download of the last.
    Task<> SetSprite(std::string spriteName);
    void Clear();
    const std::string& GetSpriteName() const { return _spriteName; }

    Image& GetImage() const { return *_image; }
    void SetGrey(bool grey) { _image->SetGrey(grey); }
    void CalculateImageRatio();

    FIELDS(BaseUIView, _forceHeightControl, _preventOverflowMask)

private:
    void OnResized() override;
    void CancelDownload();
    void Show(Sprite sprite);

    Inject<GameResources> _resources{this};
    Ref<Image> _image{this, "Picture"};
    Ref<Node> _preloader{this, "Preloader"};
    bool _forceHeightControl = false;
    bool _preventOverflowMask = false;

    std::string _spriteName;
    // The endpoint still on its way, if any.
    std::string _downloading;
    int _latestRequest = 0;
};

} // namespace tillside
