/*
 * Plays a looping video in two stages: a call puts the view into its preparing state and hands a
 * path to the player, and the player's Prepared event then sizes the picture, reveals it and
 * starts playback. Both ways of showing a video raise the request number, and so does Clear, which
 * keeps a slow download from replacing what came after it.
 */
#include "screens/widgets/video_player_ui_view.h"

#include "engine/scene/node.h"
#include "online/downloads/download_helper.h"
#include "ui/windows/window_animations.h"
#include "ui/windows/windows_system.h"

namespace tillside {

REGISTER_COMPONENT(VideoPlayerUiView);

void VideoPlayerUiView::TryPlay() {
    GetPlayer().Stop();
    _renderImage->SetClearColor(_preparingColor);
    if (!_subscribed) {
        // Subscribing at every call would run OnPrepared several times for one video.
        _subscribed = true;
        GetPlayer().Prepared.Add(this, &VideoPlayerUiView::OnPrepared);
    }
    if (_preloader)
        _preloader->SetActive(true);
    _renderImage->SetEnabled(true);
    _renderImage->SetColor(_preparingColor);
}

Task<bool> VideoPlayerUiView::ShowVideoByUri(std::string endPoint, Callback<> onPrepared) {
    _onPrepared = std::move(onPrepared);
    TryPlay();
    const int request = ++_latestRequest;
    const std::optional<std::string> path = co_await DownloadHelper::LoadVideoAsyncPath(endPoint);
    if (request != _latestRequest || !path)
        co_return false;
    Prepare(*path);
    co_return true;
}

void VideoPlayerUiView::ShowVideoByClip(const std::string& path) {
    ++_latestRequest;
    TryPlay();
    if (path.empty())
        return;
    Prepare(path);
}

void VideoPlayerUiView::Prepare(const std::string& path) {
    GetPlayer().SetLooping(true);
    GetPlayer().Prepare(path);
    ResetSize();
}

void VideoPlayerUiView::OnPrepared() {
    if (_preloader)
        _preloader->SetActive(false);
    ResetSize();
    if (_reveal)
        _reveal->PlayOpenAnimation(nullptr, {});
    _renderImage->SetColor(Color::White());
    GetPlayer().Play();
    // The callback leaves the member before it runs, so a video started from within it can store a
    // callback of its own.
    if (Callback<> onPrepared = std::exchange(_onPrepared, {}))
        onPrepared();
}

void VideoPlayerUiView::Clear() {
    ++_latestRequest;
    GetPlayer().Close();
    _renderImage->SetClearColor(_preparingColor);
    _renderImage->SetColor(_preparingColor);
    _onPrepared = {};
}

void VideoPlayerUiView::ResetSize() {
    Node* parent = GetNode().GetParent();
    // The ratio below divides by the height, so a video without a known size is left alone.
    if (_ignoreResize || !parent || GetPlayer().GetHeight() == 0)
        return;
    const Vec2 frame = parent->GetSize();
    const Vec2 space = frame - _margins * 2;
    const float ratio = static_cast<float>(GetPlayer().GetWidth()) / static_cast<float>(GetPlayer().GetHeight());
    const bool turned = GetPlayer().GetWidth() > GetPlayer().GetHeight() && _windows->IsPortrait();
    Vec2 size;
    if (ratio > frame.X / frame.Y) {
        // A 1920 by 1080 video in a 1080 by 1920 portrait frame without margins gets the frame's
        // height as its width, and so a size of 1920 by 1080. The quarter turn below then makes it
        // fill the frame.
        const float width = turned ? space.Y : space.X;
        size = {width, width / ratio};
    } else {
        size = {ratio * space.Y, space.Y};
    }
    Node& image = _renderImage->GetNode();
    image.SetSize(size);
    image.SetRotation(turned ? -90.0f : 0.0f);
    image.SetScale(1);
    image.SetAnchoredPosition({});
}

} // namespace tillside
