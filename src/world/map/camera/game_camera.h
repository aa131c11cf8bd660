#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"
#include "engine/stage/camera.h"
#include "engine/tween/tween.h"
#include "ui/ports/camera_switch.h"
#include "world/map/camera/level_view_config.h"

#include <optional>

namespace tillside {

class InputSystem;
class LevelSystem;

// What follows when a focus has arrived.
enum class FocusEnd {
    // The camera glides back to the level's default X, and the player has it again.
    Release,
    // The tutorial and OnCamFocused hear of it, and the player has it again.
    Announce,
    // It stays focusing until it is told otherwise.
    Hold,
};

struct FocusOptions {
    // 0 is the default size, or with OnObjectScale the close-up.
    float Scale = 0;
    bool OnObjectScale = false;
    // Remembers the present size for SetLastScale and FocusWithLastScale.
    bool SaveSize = false;
    FocusEnd End = FocusEnd::Release;
    Callback<> OnScaled = {};
};

// The camera through which every level is seen: the player drags it, and hints point it at things.
class GameCamera final : public Component,
                         public IInitSceneObjects,
                         public ITickableProjectSystem,
                         public ICameraSwitch {
public:
    GameCamera();

    Event<> OnCamFocused;

    // For going between the world and the screen, also while a window hides the world.
    Camera& GetEngineCam() const { return *_engineCam; }
    void SetRenderType(CameraRenderType type) override;

    // One frame's step of a drag, and of a fling. Each goes part of the way, and is true when the bounds cut it short.
    bool Move(Vec2 delta);
    bool MoveAnim(Vec2 delta);
    // The nearest place within the bounds, and within the margin that a fling keeps from them.
    Vec3 GetBounded(Vec3 position) const;
    Vec3 GetBoundedAnim(Vec3 position) const;
    void MoveBackToXDefault();

    // The size, at once. Zooming keeps to the level's limits; a step that isn't positive is the usual one.
    void SetCameraSize(float size) { _engineCam->SetSize(size); }
    void Zoom(float steps);
    void Zoom(bool increase, float step);
    // The size, over time. 0 is the default size.
    void SetScale(float size);
    void SetDefaultScale() { SetScale(_sizes.DefaultCamSize); }
    void SetLastScale() { SetScale(_lastCamSize); }

    // The player's touches are ignored for as long as it is focusing.
    bool IsFocus() const { return _tweenFocus.has_value(); }
    void Focus(Vec3 position, FocusOptions options = {});
    void FocusWithLastScale(Vec3 position) { Focus(position, {.Scale = _lastCamSize}); }
    // Zooms in, stays for `awaitSeconds` and zooms out again. A size of 0 is the close-up.
    void FocusWithScale(Vec3 position, float size, FocusEnd end, float awaitSeconds, Callback<> onZoomedIn = {});
    void OnCameraFocused();

    // Glides to the target and then keeps to its Y. KillFollow ends a follow or a focus, and glides to the default X.
    void FollowObject(Node& target);
    void KillFollow();
    void RemoveTarget() { KillFollow(); }

    // How long a change of size and a move take.
    float GetScaleDuration(float size) const;
    float GetMoveDuration(Vec3 target) const;

    void InitSceneObjects() override;
    void Tick(float deltaTime) override;

    // A change of at least Value takes Duration seconds. In a table, the last row that applies wins.
    struct CameraConfig {
        float Value = 0;
        float Duration = 0;

        RECORD(Value, Duration)
    };

    FIELDS(Component, _distanceConfigs, _scaleConfigs, _isVerticalLocked, _onObjectScale)

private:
    Vec3 GetPosition() const { return GetNode().GetPosition(); }
    Vec3 WithLock(Vec3 position) const;
    void MoveTo(Vec3 position, float fraction);
    float ClampSize(float size) const;

    Tween TweenSize(float size, float seconds);
    void StartScale(float size, float seconds);
    Tween StartFocusMove(Vec3 goal, float seconds);
    void ZoomBack(float size, FocusEnd end, float awaitSeconds);
    void KeepAimAt(Vec3 goal);
    void FinishFocus(FocusEnd end);
    void ClearFocus();

    Inject<LevelSystem> _levels{this};
    Inject<InputSystem> _input{this};
    Ref<Camera> _engineCam{this, "."};

    std::vector<CameraConfig> _distanceConfigs;
    std::vector<CameraConfig> _scaleConfigs;
    bool _isVerticalLocked = false;
    float _onObjectScale = 0;

    Handle<LevelViewConfig> _config;
    CameraScaleConfig _sizes;
    float _lastCamSize = 0;

    // Stays set after its tween has ended, until the focus is over.
    std::optional<Tween> _tweenFocus;
    Tween _tweenScale;
    Tween _tweenBack;
    Handle<Node> _target;
    Vec3 _aimedAt;
};

} // namespace tillside
