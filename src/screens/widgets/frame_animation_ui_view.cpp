/*
 * Shows a list of sprites on one image in turn, through a coroutine that PlayAnimation starts and
 * that goes on until Stop raises the run number. Frames must be set before playing, since a loop
 * that finds none ends at once.
 */
#include "screens/widgets/frame_animation_ui_view.h"

#include "engine/frame/wait.h"
#include "engine/scene/node.h"
#include "screens/widgets/picture_fit.h"

namespace tillside {

REGISTER_COMPONENT(FrameAnimationUiView);

Task<> FrameAnimationUiView::ShowAvatarAnimation(CharacterSkin /*skin*/) {
    co_return;
}

void FrameAnimationUiView::PlayAnimation(CharacterSkin skin) {
    if (skin == _skin && _animating)
        return;
    Stop();
    _skin = skin;
    _animating = true;
    Loop(_run);
}

void FrameAnimationUiView::Stop() {
    ++_run;
    _animating = false;
}

Task<> FrameAnimationUiView::Loop(int run) {
    _frameIndex = 0;
    while (run == _run && _animating && !_frames.empty()) {
        // The list may have been replaced by a shorter one during the wait, so the index is
        // wrapped before use: with 4 frames, 4 becomes 0.
        _frameIndex %= static_cast<int>(_frames.size());
        _image->SetSprite(_frames[static_cast<size_t>(_frameIndex)]);
        ++_frameIndex;
        co_await WaitSeconds(_frameDelay);
    }
}

void FrameAnimationUiView::Clear() {
    Stop();
    _image->SetEnabled(true);
    _frames.clear();
    _image->SetSprite({});
    _skin = CharacterSkin::None;
}

void FrameAnimationUiView::CalculateImageRatio() {
    FitImage(*_image, GetNode().GetSize(), _forceHeightControl,
             _preventOverflowMask ? Overflow::Prevent : Overflow::Allow);
}

} // namespace tillside
