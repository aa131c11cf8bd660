/*
 * Moves windows and their parts in and out by tweening a node's scale, an image's alpha or a
 * node's anchored position. Each open or close call puts the target in its starting state where
 * needed, builds a tween and passes it through one shared helper that sets curve, clock and
 * completion callback. The fading and sliding kinds rely on a resting value captured beforehand,
 * in Init and OnCreated respectively, so these must run before the first play.
 */
#include "ui/windows/window_animations.h"

#include "core/tools/math_extensions.h"

#include <cmath>

namespace tillside {

REGISTER_COMPONENT(ScaleGuiAnim);
REGISTER_COMPONENT(AlphaGuiAnimation);
REGISTER_COMPONENT(PositionGuiAnim);

namespace {

bool IsNear(float a, float b) {
    constexpr float Tolerance = 0.000001f;
    return EqualTo(a, b, Tolerance);
}

Vec2 ToVec2(Direction direction) {
    switch (direction) {
    case Direction::Up: return {0, 1};
    case Direction::Right: return {1, 0};
    case Direction::Down: return {0, -1};
    case Direction::Left: return {-1, 0};
    case Direction::None: break;
    }
    return {};
}

} // namespace

Tween BaseUIAnimation::Play(Tween tween, Ease curve, Callback<> onDone) {
    return tween.SetEase(curve).SetClock(TweenClock::ManualUnscaled).OnComplete(std::move(onDone));
}

void ScaleGuiAnim::PlayOpenAnimation(Node* windowRect, Callback<> onDone) {
    Node& target = ChooseTarget(windowRect);
    target.SetScale(_showStartScale);
    target.SetRestingScale(1);
    // The previous run is stopped before its tween is replaced; otherwise an unfinished close and
    // this opening would both drive the scale.
    _tween.Kill();
    _tween = Play(Tweens::Scale(target, 1, _durationShow), _curveShow, {this, [&target, onDone = std::move(onDone)] {
                                                                            target.SetRestingScale(0);
                                                                            onDone();
                                                                        }});
}

void ScaleGuiAnim::PlayCloseAnimation(Node* windowRect, Callback<> onDone) {
    // It shrinks drawn as it looks open, from what it shows there, so that its going rasterises nothing.
    Node& target = ChooseTarget(windowRect);
    target.SetRestingScale(1);
    _tween.Kill();
    _tween = Play(Tweens::Scale(target, _hideEndScale, _durationHide), _curveHide,
                  {this, [&target, onDone = std::move(onDone)] {
                       target.SetRestingScale(0);
                       onDone();
                   }});
}

// Takes over timings, curves and scales only; the target, the ignore-on-start flag and any running
// tween stay this object's own.
ScaleGuiAnim& ScaleGuiAnim::CopyFrom(const ScaleGuiAnim& source) {
    _durationShow = source._durationShow;
    _durationHide = source._durationHide;
    _curveShow = source._curveShow;
    _curveHide = source._curveHide;
    _showStartScale = source._showStartScale;
    _hideEndScale = source._hideEndScale;
    return *this;
}

Node& ScaleGuiAnim::ChooseTarget(Node* windowRect) const {
    if (windowRect)
        return *windowRect;
    return _target ? *_target : GetNode();
}

void AlphaGuiAnimation::Init() {
    // Read while the image still has its designed alpha, because opening sets it to 0 and needs
    // this value to fade back to.
    _defaultAlpha = _image->GetAlpha();
}

void AlphaGuiAnimation::PlayOpenAnimation(Node*, Callback<> onDone) {
    _image->SetAlpha(0);
    Play(Tweens::Fade(*_image, _defaultAlpha, _durationShow), _curveShow, std::move(onDone));
}

void AlphaGuiAnimation::PlayCloseAnimation(Node*, Callback<> onDone) {
    Play(Tweens::Fade(*_image, 0, _durationShow), _curveShow, std::move(onDone));
}

// Fills whatever the template left out, so that the later calls to value() find a position.
void PositionGuiAnim::OnCreated() {
    _defaultPos = GetDefaultPos();
    if (!_outOffScreenPos)
        _outOffScreenPos = CalculateOffscreenPos();
}

void PositionGuiAnim::PlayOpenAnimation(Node*, Callback<> onDone) {
    // Jumps to the hidden position first, so the slide starts there wherever the node stands now.
    ForceClose();
    Play(Tweens::MoveAnchored(GetNode(), GetDefaultPos(), _durationShow), _curveShow, std::move(onDone));
}

void PositionGuiAnim::PlayCloseAnimation(Node*, Callback<> onDone) {
    Play(Tweens::MoveAnchored(GetNode(), _outOffScreenPos.value(), _durationHide), _curveHide, std::move(onDone));
}

void PositionGuiAnim::ForceClose() {
    GetNode().SetAnchoredPosition(_outOffScreenPos.value());
}

Vec2 PositionGuiAnim::GetDefaultPos() const {
    return _defaultPos.value_or(GetNode().GetAnchoredPosition());
}

// At position (10, -40) with size (200, 100) and direction Down, the delta is (0, -1) * (210, 140)
// = (0, -140), which gives (10, -180).
Vec2 PositionGuiAnim::CalculateOffscreenPos() const {
    const Direction direction = _direction != Direction::None ? _direction : GetHideDirection();
    return GetNode().GetAnchoredPosition() + GetOutOffScreenDelta(direction);
}

// The order decides for nodes that touch several edges: one anchored at the bottom left corner
// leaves downwards, and Up is what remains when no other edge fits.
Direction PositionGuiAnim::GetHideDirection() const {
    const Vec2 min = GetNode().GetAnchorMin();
    if (IsNear(min.Y, 0))
        return Direction::Down;
    if (IsNear(min.X, 0))
        return Direction::Left;
    return IsNear(GetNode().GetAnchorMax().X, 1) ? Direction::Right : Direction::Up;
}

Vec2 PositionGuiAnim::GetOutOffScreenDelta(Direction direction) const {
    const Vec2 position = GetNode().GetAnchoredPosition();
    const Vec2 distance = Vec2{std::abs(position.X), std::abs(position.Y)} + GetNode().GetSize();
    return ToVec2(direction) * distance;
}

} // namespace tillside
