#pragma once

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "engine/scene/ref.h"
#include "engine/video/video_image.h"
#include "ui/views/base_ui_view.h"

#include <string>

namespace tillside {

class BaseUIAnimation;
class WindowsSystem;

// A video from the storage host or from the game's own files, behind a preloader until its first picture, sized to its
// parent: a landscape video on a portrait screen is turned to fill the height.
class VideoPlayerUiView final : public UiView {
public:
    // The endpoint's video, downloaded to the cache first when needed; `onPrepared` runs once, when its first picture
    // shows. False when the endpoint gives no file or a later call took over.
    Task<bool> ShowVideoByUri(std::string endPoint, Callback<> onPrepared = {});
    // A local file. An empty path only clears what was shown.
    void ShowVideoByClip(const std::string& path);
    // Stops and waits for a picture: the preparing colour and the preloader.
    void TryPlay();
    void ResetSize();
    void Clear();

    VideoImage& GetRenderImage() const { return *_renderImage; }
    VideoPlayer& GetPlayer() const { return _renderImage->GetPlayer(); }

    FIELDS(UiView, _margins, _ignoreResize, _preparingColor)

private:
    void OnPrepared();
    void Prepare(const std::string& path);

    Inject<WindowsSystem> _windows{this};
    Ref<VideoImage> _renderImage{this, "RenderImage"};
    OptionalRef<Node> _preloader{this, "Preloader"};
    OptionalRef<BaseUIAnimation> _reveal{this, "Reveal"};
    Vec2 _margins;
    bool _ignoreResize = false;
    Color _preparingColor{1, 1, 1, 0};

    bool _subscribed = false;
    // Counts the calls, so that a download that a later call has overtaken shows nothing.
    int _latestRequest = 0;
    Callback<> _onPrepared;
};

} // namespace tillside
