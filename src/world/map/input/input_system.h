#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/base/geometry.h"
#include "engine/container/inject.h"
#include "ui/ports/touch_input.h"

#include <optional>

namespace tillside {

class GameBalanceConfigs;
class GameCamera;
class Input;
class WindowsSystem;

// Turns touches of the world into drags, flings and zooms of the camera, and into clicks of colliders.
//
// Windows, buttons and a focusing camera come first: while they are busy, the world gets nothing.
class InputSystem final : public ITickableProjectSystem, public IInitGameLogic, public ITouchInput {
public:
    InputSystem();

    // The point of the ground that is under the pointer.
    Vec2 GetWorldTouchPos() const;
    void StopScroll() override;

    // Blocks, which last until they are lifted. "Scroll" is drags, flings and zooms; "touch" is taps.
    void BlockScroll();
    void BlockTouch();
    void BlockAll();
    void UnblockTouch() { _ignoreTaps = false; }
    void UnblockInput();
    // Lifts the block of taps and forgets the gesture under way, so that the next press counts.
    void SetAllowedToTouch();

    void InitGameLogic() override;
    void Tick(float deltaTime) override;

private:
    // The ground under the finger: when it went down, and in the last frame in which it was held.
    struct Grip {
        Vec2 Pressed;
        Vec2 Current;

        Vec2 Lag() const { return Current - Pressed; }
    };

    void OnInjected() override;
    void OnAnyWindowOpened();
    void ClearAllFlags();
    bool CanDrag() const;

    void CheckZoom();
    void CheckDrag(float deltaTime);
    static bool IsFrameTakenByButton(const Input& input);
    void Press();
    void Drag();
    // False when the finger moved far enough for a fling.
    bool TryEndShortPress();
    void Glide(float deltaTime);
    void CheckMouseDown();

    Inject<GameCamera> _camera{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameBalanceConfigs> _balance{this};

    std::optional<Grip> _grip;
    double _prevTouchTime = 0;
    // The share of the lag that each frame of a fling travels.
    float _inertia;
    bool _touching = false;
    bool _scroll = false;
    bool _zoom = false;
    bool _ignoreDrag = false;
    bool _ignoreTaps = false;
};

} // namespace tillside
