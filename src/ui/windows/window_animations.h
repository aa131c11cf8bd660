#pragma once

#include "core/vocabulary/direction.h"
#include "engine/graphics/image.h"
#include "engine/tween/tween.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

// How a window, or a part of it, comes and goes. It ignores the time scale, but stands still while the game is paused.
class BaseUIAnimation : public BaseUIView {
public:
    // A window leaves such an animation to whoever wants to play it.
    bool IgnoreOnStart() const { return _ignoreOnStart; }

    virtual void Init() {}
    // `windowRect` may be null. `onDone` doesn't run when the animation is cut short.
    virtual void PlayOpenAnimation(Node* windowRect, Callback<> onDone) = 0;
    virtual void PlayCloseAnimation(Node* windowRect, Callback<> onDone) = 0;

    FIELDS(BaseUIView, _ignoreOnStart, _durationShow, _durationHide, _curveShow, _curveHide)

protected:
    static Tween Play(Tween tween, Ease curve, Callback<> onDone);

    float _durationShow = 0.15f;
    float _durationHide = 0.1f;
    Ease _curveShow = Ease::SmoothStep;
    Ease _curveHide = Ease::SmoothStep;

private:
    bool _ignoreOnStart = false;
};

// Grows and shrinks the window's rectangle; given none, its `target` or else its own node.
class ScaleGuiAnim final : public BaseUIAnimation {
public:
    void PlayOpenAnimation(Node* windowRect, Callback<> onDone) override;
    void PlayCloseAnimation(Node* windowRect, Callback<> onDone) override;

    ScaleGuiAnim& CopyFrom(const ScaleGuiAnim& source);

    FIELDS(BaseUIAnimation, _target, _showStartScale, _hideEndScale)

private:
    Node& ChooseTarget(Node* windowRect) const;

    Handle<Node> _target;
    float _showStartScale = 0.5f;
    float _hideEndScale = 0.7f;
    Tween _tween;
};

// Fades the image of its node. Both ways take the show duration and curve.
class AlphaGuiAnimation final : public BaseUIAnimation {
public:
    void Init() override;
    void PlayOpenAnimation(Node* windowRect, Callback<> onDone) override;
    void PlayCloseAnimation(Node* windowRect, Callback<> onDone) override;

private:
    Ref<Image> _image{this, "."};
    float _defaultAlpha = 1;
};

// Slides its node in from off the screen, and back. Where a template leaves the two positions out, they are where the
// node stands and just past the edge that `direction`, or else its anchors, point to.
class PositionGuiAnim final : public BaseUIAnimation {
public:
    void PlayOpenAnimation(Node* windowRect, Callback<> onDone) override;
    void PlayCloseAnimation(Node* windowRect, Callback<> onDone) override;
    void ForceClose();

    Vec2 GetDefaultPos() const;

    FIELDS(BaseUIAnimation, _defaultPos, _outOffScreenPos, _direction)

private:
    void OnCreated() override;
    Vec2 CalculateOffscreenPos() const;
    Direction GetHideDirection() const;
    Vec2 GetOutOffScreenDelta(Direction direction) const;

    std::optional<Vec2> _defaultPos;
    std::optional<Vec2> _outOffScreenPos;
    Direction _direction = Direction::None;
};

} // namespace tillside
