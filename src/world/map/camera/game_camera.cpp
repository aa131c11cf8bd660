/*
 * Moves and sizes the game camera through direct steps, through tweens that focus on a point, and
 * through a tick that trails a target. _tweenFocus holds the current focus, and starting another
 * clears it first. Size changes run in _tweenScale, except the zoom back after a focus, which
 * takes the focus slot. InitSceneObjects fetches bounds, default position and sizes from the
 * level's LevelViewConfig; without one, positions are not bounded.
 */
#include "world/map/camera/game_camera.h"

#include "core/bus/app_event_provider.h"
#include "core/loading/level_system.h"
#include "core/tools/math_extensions.h"
#include "world/map/input/input_system.h"

#include <algorithm>

namespace tillside {
namespace {

constexpr float ZoomStep = 0.05f;
// The share of the way that one step goes: of a drag, a fling or a follow, and of a fling that has met the bounds.
constexpr float MoveLerpSpeed = 0.6f;
constexpr float BoundedLerpSpeed = 0.15f;

constexpr float ReturnToDefaultXSeconds = 1;
constexpr float ReaimDistance = 0.01f;
constexpr float ArrivedSqrDistance = 1e-10f;

// In seconds, for when a table has no row that applies and for a row without a duration.
struct FallbackDurations {
    float NoRow;
    float EmptyRow;
};
constexpr FallbackDurations ScaleFallbacks{0.35f, 0.35f};
constexpr FallbackDurations MoveFallbacks{0.5f, 0.3f};

float LookUpDuration(const std::vector<GameCamera::CameraConfig>& table, float change, FallbackDurations fallbacks) {
    float seconds = fallbacks.NoRow;
    // The last row whose value is not above the change wins, so rows have to be in ascending
    // order. With rows at 0, 5 and 10, a change of 7 takes the duration of row 5.
    for (const auto& row : table) {
        if (row.Value <= change)
            seconds = row.Duration == 0 ? fallbacks.EmptyRow : row.Duration;
    }
    return seconds;
}

// The margin narrows the bounds on both sides: X from -10 to 10 with a margin of 2 becomes -8 to
// 8. Z passes through unchanged.
Vec3 Limit(Vec3 position, const Rect& bounds, float margin = 0) {
    return {Clamp(position.X, bounds.Min.X + margin, bounds.Max.X - margin),
            Clamp(position.Y, bounds.Min.Y + margin, bounds.Max.Y - margin), position.Z};
}

} // namespace

REGISTER_COMPONENT(GameCamera);

GameCamera::GameCamera() = default;

void GameCamera::SetRenderType(CameraRenderType type) {
    _engineCam->SetEnabled(type == CameraRenderType::Default);
}

// Tells whether the bounds cut the move short. From X 0 with a delta of 10 and a bound at 8, the
// camera steps to 4.8, which is 0.6 of the way to 8, and the result is true.
bool GameCamera::Move(Vec2 delta) {
    const Vec3 requested = WithLock(GetPosition() + delta);
    const Vec3 allowed = GetBounded(requested);
    MoveTo(allowed, MoveLerpSpeed);
    return allowed != requested;
}

bool GameCamera::MoveAnim(Vec2 delta) {
    const Vec3 requested = WithLock(GetPosition() + delta);
    const Vec3 allowed = GetBoundedAnim(requested);
    const bool bounded = allowed != requested;
    // Past the narrowed bounds the step is smaller, so a fling slows down there: with the limit 6
    // units away it covers 0.9 instead of 3.6.
    MoveTo(allowed, bounded ? BoundedLerpSpeed : MoveLerpSpeed);
    return bounded;
}

Vec3 GameCamera::GetBounded(Vec3 position) const {
    return _config ? Limit(position, _config->GetBounds()) : position;
}

Vec3 GameCamera::GetBoundedAnim(Vec3 position) const {
    return _config ? Limit(position, _config->GetBounds(), _config->GetDeltaBounds()) : position;
}

void GameCamera::MoveBackToXDefault() {
    if (!_config || GetPosition().X == _config->GetDefaultPos().X)
        return;
    _tweenBack.Kill();
    // Y and Z are read anew at every update, so vertical movement goes on while X returns.
    _tweenBack = Tweens::Float(this, GetPosition().X, _config->GetDefaultPos().X, ReturnToDefaultXSeconds,
                               [this](float x) { GetNode().SetPosition({x, GetPosition().Y, GetPosition().Z}); });
}

void GameCamera::Zoom(float steps) {
    SetCameraSize(ClampSize(_engineCam->GetSize() + steps * ZoomStep));
}

void GameCamera::Zoom(bool increase, float step) {
    // A step of zero or less falls back to ZoomStep.
    const float change = step > 0 ? step : ZoomStep;
    SetCameraSize(ClampSize(_engineCam->GetSize() + (increase ? change : -change)));
}

void GameCamera::SetScale(float size) {
    if (size == 0)
        size = _sizes.DefaultCamSize;
    // Finished before the lookup, so the new duration is measured from the size that the earlier
    // change was heading for.
    _tweenScale.Complete();
    StartScale(size, GetScaleDuration(size));
}

void GameCamera::Focus(Vec3 position, FocusOptions options) {
    if (options.SaveSize)
        _lastCamSize = ClampSize(_engineCam->GetSize());
    const float usualSize = options.OnObjectScale ? _onObjectScale : _sizes.DefaultCamSize;
    const float size = options.Scale == 0 ? usualSize : options.Scale;
    // The offset grows with the view: an offset of 2 at a default size of 5 becomes 4 at size 10.
    // Without a config or a default size there is none.
    const Vec2 shown =
        _config && _sizes.DefaultCamSize > 0 ? _config->GetFocusOffset() * (size / _sizes.DefaultCamSize) : Vec2{};
    const Vec3 goal = WithLock({GetBounded(position - Vec3(shown)).XY(), GetPosition().Z});
    _input->StopScroll();
    // A followed target would keep pulling Y in Tick against the focus move.
    _target = nullptr;
    // Size and position arrive together.
    const float seconds = std::min(GetScaleDuration(size), GetMoveDuration(goal));

    _tweenScale.Complete();
    StartScale(size, seconds);
    _tweenScale.OnComplete(std::move(options.OnScaled));
    StartFocusMove(goal, seconds).OnComplete({this, [this, end = options.End] { FinishFocus(end); }});
}

void GameCamera::FocusWithScale(Vec3 position, float size, FocusEnd end, float awaitSeconds, Callback<> onZoomedIn) {
    // The size is captured before Focus starts to change it, so ZoomBack can return to it.
    const auto zoomBack = [this, sizeBefore = _engineCam->GetSize(), end, awaitSeconds, onZoomedIn] {
        onZoomedIn();
        ZoomBack(sizeBefore, end, awaitSeconds);
    };
    // Hold makes the end of the move do nothing, since ZoomBack carries the caller's end and
    // applies it once the size is back.
    Focus(position, {.Scale = size, .OnObjectScale = true, .End = FocusEnd::Hold, .OnScaled = {this, zoomBack}});
}

void GameCamera::OnCameraFocused() {
    // Before anybody hears of it, since a listener may begin the next focus.
    ClearFocus();
    AppEventProvider::TriggerEvent(AppEventType::Tutorial, GameEvents::CameraFocused);
    OnCamFocused();
}

void GameCamera::FollowObject(Node& target) {
    // Has to come first, as it overwrites _aimedAt. The move back that it may start is replaced by
    // StartFocusMove below.
    KillFollow();
    _input->StopScroll();
    _aimedAt = target.GetPosition();
    const Handle<Node> followed = &target;
    StartFocusMove(_aimedAt, GetMoveDuration(_aimedAt))
        .OnUpdate({this, [this, followed] { KeepAimAt(followed ? followed->GetPosition() : _aimedAt); }})
        .OnComplete({this, [this, followed] { _target = followed; }});
}

void GameCamera::KillFollow() {
    Vec3 goal = GetBounded(GetPosition());
    // Y stays where it is within the bounds, while X goes back to the level's default.
    if (_config)
        goal.X = _config->GetDefaultPos().X;
    ClearFocus();
    _target = nullptr;
    if ((goal - GetPosition()).SqrLength() < ArrivedSqrDistance)
        return;

    // Holds the start and not the goal, so the first update finds a goal more than ReaimDistance
    // away, retargets once and records it. Later updates then leave the tween alone.
    _aimedAt = GetPosition();
    StartFocusMove(goal, GetMoveDuration(goal))
        .OnUpdate({this, [this, goal] { KeepAimAt(goal); }})
        .OnComplete({this, &GameCamera::ClearFocus});
}

float GameCamera::GetScaleDuration(float size) const {
    // The change is signed: going from size 8 to 5 looks up 3, and from 5 to 8 looks up -3, which
    // matches only rows with values that low.
    return LookUpDuration(_scaleConfigs, _engineCam->GetSize() - size, ScaleFallbacks);
}

float GameCamera::GetMoveDuration(Vec3 target) const {
    return LookUpDuration(_distanceConfigs, Distance(GetPosition(), target), MoveFallbacks);
}

void GameCamera::InitSceneObjects() {
    // A focus that the last level left unfinished would keep the player's touches off this one.
    ClearFocus();
    _tweenScale.Kill();
    _tweenBack.Kill();
    _target = nullptr;

    _config = _levels->GetSceneRoot()->FindBelow<LevelViewConfig>();
    if (!_config)
        return;
    _sizes = _config->GetScaleConfig();
    GetNode().SetPosition(_config->GetDefaultPos());
    SetCameraSize(_config->GetStartSize());
}

void GameCamera::Tick(float /*deltaTime*/) {
    if (_target)
        MoveTo({GetPosition().X, _target->GetPosition().Y, GetPosition().Z}, MoveLerpSpeed);
}

Vec3 GameCamera::WithLock(Vec3 position) const {
    // The lock confines movement to the vertical axis: X and Z stay, and Y may change.
    return _isVerticalLocked ? Vec3(GetPosition().X, position.Y, GetPosition().Z) : position;
}

void GameCamera::MoveTo(Vec3 position, float fraction) {
    GetNode().SetPosition(Lerp(GetPosition(), WithLock(position), fraction));
}

float GameCamera::ClampSize(float size) const {
    return Clamp(size, _sizes.MinCamSize, _sizes.MaxCamSize);
}

Tween GameCamera::TweenSize(float size, float seconds) {
    // The size travels as a vector with three equal parts, of which X is read back.
    return Tweens::Vector(
        this, [this] { return Vec3::All(_engineCam->GetSize()); }, Vec3::All(size), seconds,
        [this](Vec3 value) { SetCameraSize(value.X); });
}

void GameCamera::StartScale(float size, float seconds) {
    _tweenScale = TweenSize(size, seconds).SetEase(Ease::Linear);
}

Tween GameCamera::StartFocusMove(Vec3 goal, float seconds) {
    // Clears the earlier focus, so two moves never steer the camera at once through this slot.
    ClearFocus();
    return _tweenFocus.emplace(Tweens::Move(GetNode(), goal, seconds).SetEase(Ease::Linear));
}

void GameCamera::ZoomBack(float size, FocusEnd end, float awaitSeconds) {
    ClearFocus();
    // With 2 seconds to await, the camera holds for 2 and then zooms back in 1. Sitting in the
    // focus slot, this tween is also cancelled by the next focus.
    _tweenFocus = TweenSize(size, awaitSeconds / 2).SetDelay(awaitSeconds);
    _tweenFocus->OnComplete({this, [this, end] { FinishFocus(end); }});
}

void GameCamera::KeepAimAt(Vec3 goal) {
    // Compared with the last point aimed at, not the last frame, so steps of 0.004 add up and
    // retarget on the third.
    if (!_tweenFocus || Distance(goal, _aimedAt) <= ReaimDistance)
        return;
    _tweenFocus->Retarget(goal, GetMoveDuration(goal));
    _aimedAt = goal;
}

// An end of Hold matches neither case and leaves the focus slot filled until something clears it.
void GameCamera::FinishFocus(FocusEnd end) {
    if (end == FocusEnd::Announce)
        OnCameraFocused();
    else if (end == FocusEnd::Release)
        KillFollow();
}

void GameCamera::ClearFocus() {
    if (_tweenFocus)
        _tweenFocus->Kill();
    // The slot is emptied as well as killed, because KeepAimAt takes a filled slot for a focus in
    // progress.
    _tweenFocus.reset();
}

} // namespace tillside
