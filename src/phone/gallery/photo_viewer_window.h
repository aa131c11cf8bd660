#pragma once

#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/ref.h"
#include "phone/ports/photo_viewer.h"
#include "ui/windows/base_window.h"

#include <string>

namespace tillside {

class AnimatedAvatarView;
class GameResources;
class PhotoViewControl;
class VideoPlayerUiView;
struct LevelTables;

// A photo over the whole screen, to zoom and pan; a photo's video; or a card's moving avatar.
class PhotoViewerWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    PhotoViewerWindow();

    void Init() override;
    // Refuses without a photo, or for a card whose avatar doesn't move.
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;

    // The row shown, after the table's current rows were looked up.
    const PhotoConfig& GetShownPhoto() const { return _photo; }

protected:
    void OnClosed() override;

private:
    void ShowPhoto(const PhotoConfig& photo);
    Task<> DownloadPicture(std::string endPoint);
    void ShowPicture(Sprite picture);
    void CancelDownload();

    Inject<GameResources> _resources{this};
    Inject<LevelTables> _tables{this};
    Ref<PhotoViewControl> _photoControl{this, "Photo"};
    Ref<VideoPlayerUiView> _video{this, "Video"};
    Ref<AnimatedAvatarView> _avatar{this, "Avatar"};
    Ref<Node> _preloader{this, "Preloader"};

    PhotoConfig _photo;
    // The picture being downloaded, and a count of the downloads, so that one overtaken or cancelled shows nothing.
    std::string _downloading;
    int _latestDownload = 0;
};

} // namespace tillside
