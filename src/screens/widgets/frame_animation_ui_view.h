#pragma once

#include "core/vocabulary/characters.h"
#include "engine/base/task.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/ref.h"
#include "ui/views/base_ui_view.h"

#include <vector>

namespace tillside {

// A character's animation drawn as a list of pictures shown one after another, in a loop.
class FrameAnimationUiView final : public BaseUIView {
public:
    // Has nothing to load: frames come through SetFrames.
    Task<> ShowAvatarAnimation(CharacterSkin skin);
    void SetFrames(std::vector<Sprite> frames) { _frames = std::move(frames); }
    // Starts the loop over for another skin; the skin already playing goes on as it is.
    void PlayAnimation(CharacterSkin skin);
    void Clear();
    void CalculateImageRatio();

    Image& GetImage() const { return *_image; }
    CharacterSkin GetSkin() const { return _skin; }
    bool IsAnimating() const { return _animating; }
    int GetFrameIndex() const { return _frameIndex; }

    FIELDS(BaseUIView, _forceHeightControl, _preventOverflowMask, _frameDelay)

private:
    Task<> Loop(int run);
    void Stop();

    Ref<Image> _image{this, "Image"};
    bool _forceHeightControl = false;
    bool _preventOverflowMask = false;
    float _frameDelay = 0.01667f;

    std::vector<Sprite> _frames;
    bool _animating = false;
    // Counts the loops started, so that a stopped one ends at its next wait.
    int _run = 0;
    int _frameIndex = 0;
    CharacterSkin _skin = CharacterSkin::None;
};

} // namespace tillside
