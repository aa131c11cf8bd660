#include "world/map/input/input_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/stage/box_collider.h"
#include "ui/buttons/base_button.h"
#include "ui/input/drag_block.h"
#include "ui/windows/windows_system.h"
#include "world/map/camera/game_camera.h"
#include "world/map/input/button_collider.h"

namespace tillside {
namespace {

// A press is a tap when it is shorter than HoldDelay and the ground lags behind the finger by less than DeltaTouch.
// From FlingLag on it is a fling. The lengths are world units.
constexpr float HoldDelay = 0.2f;
constexpr float DeltaTouch = 0.075f;
constexpr float FlingLag = 0.15f;

// A fling starts with the first inertia and ends at the second, or at a step this short.
constexpr float MaxScrollInertia = 0.6f;
constexpr float StopScrollLimit = 0.03f;
constexpr float ShortestScrollStep = 0.005f;

constexpr float ZoomSensitivity = 0.12f;

constexpr std::string_view SelectionLayers[] = {"ModelSelection1", "ModelSelection2"};

ButtonCollider* FindButtonAt(Vec2 point) {
    for (const std::string_view layer : SelectionLayers) {
        const BoxCollider* hit = BoxCollider::FindAt(point, layer);
        if (ButtonCollider* button = hit ? hit->GetNode().Get<ButtonCollider>() : nullptr)
            return button;
    }
    return nullptr;
}

} // namespace

InputSystem::InputSystem() : _inertia(MaxScrollInertia) {}

Vec2 InputSystem::GetWorldTouchPos() const {
    return _camera->GetEngineCam().ToWorld(Input::Current().GetPointer()).XY();
}

void InputSystem::StopScroll() {
    _grip.reset();
    _inertia = 0;
}

void InputSystem::BlockScroll() {
    ClearAllFlags();
    _ignoreDrag = true;
}

void InputSystem::BlockTouch() {
    ClearAllFlags();
    _ignoreTaps = true;
}

void InputSystem::BlockAll() {
    _ignoreDrag = true;
    _ignoreTaps = true;
    DragBlock::SetBlocked(true);
}

void InputSystem::UnblockInput() {
    _ignoreDrag = false;
    _ignoreTaps = false;
    DragBlock::SetBlocked(false);
    StopScroll();
}

void InputSystem::SetAllowedToTouch() {
    ClearAllFlags();
    _ignoreTaps = false;
}

// For every level, since the window manager drops its listeners when one is left.
void InputSystem::InitGameLogic() {
    _windows->AnyWindowOpened.RemoveAll(this);
    _windows->AnyWindowOpened.Add(this, &InputSystem::OnAnyWindowOpened);
}

void InputSystem::Tick(float deltaTime) {
    if (_camera->IsFocus() || _windows->IsWindowOpened())
        return;
    const Input& input = Input::Current();
    if (input.IsPinching()) {
        CheckZoom();
        return;
    }
    // A zoom lasts until the last finger has left.
    if (_zoom && !input.IsPointerHeld()) {
        _inertia = 0;
        _zoom = false;
    }
    CheckDrag(deltaTime);
}

void InputSystem::OnInjected() {
    BaseButton::AnyButtonClickedEvent().Add(this, &InputSystem::StopScroll);
}

void InputSystem::OnAnyWindowOpened() {
    StopScroll();
    ClearAllFlags();
}

void InputSystem::ClearAllFlags() {
    _zoom = false;
    _touching = false;
    _scroll = false;
}

bool InputSystem::CanDrag() const {
    return _grip && !_ignoreDrag && !DragBlock::IsBlocked();
}

void InputSystem::CheckZoom() {
    if (_ignoreDrag)
        return;
    _zoom = true;
    _camera->Zoom(-Input::Current().GetPinchDelta() * ZoomSensitivity);
}

void InputSystem::CheckDrag(float deltaTime) {
    const Input& input = Input::Current();
    if (_zoom || IsFrameTakenByButton(input))
        return;
    if (DragBlock::TakeScrollReset())
        StopScroll();

    if (input.PointerWentDown())
        Press();
    if (!_touching && !_scroll)
        return;

    const bool wasShortPress = input.PointerWentUp() && Time::Elapsed() - _prevTouchTime < HoldDelay;
    if (input.IsPointerHeld())
        Drag();
    else if (!wasShortPress || !TryEndShortPress())
        Glide(deltaTime);
}

// The interface owns a frame in which the pointer met a button, but a mouse that arrives and presses in one frame
// leaves the button it rested on as it presses beside it: that press is the world's.
bool InputSystem::IsFrameTakenByButton(const Input& input) {
    if (BaseButton::LastInteractionFrame() != Time::Frame())
        return false;
    return !input.PointerWentDown() || BaseButton::IsOver();
}

void InputSystem::Press() {
    const Vec2 ground = GetWorldTouchPos();
    _grip = {ground, ground};
    _prevTouchTime = Time::Elapsed();
    _touching = true;
}

// The camera moves so that the point which was pressed comes back under the finger.
void InputSystem::Drag() {
    if (_grip)
        _grip->Current = GetWorldTouchPos();
    if (!CanDrag())
        return;
    _camera->Move(-_grip->Lag());
    _inertia = MaxScrollInertia;
}

bool InputSystem::TryEndShortPress() {
    _touching = false;
    if (!_grip)
        return true;
    const float lag = _grip->Lag().Length();
    if (lag < DeltaTouch)
        CheckMouseDown();
    else if (lag < FlingLag)
        _scroll = false;
    return lag < FlingLag;
}

void InputSystem::Glide(float deltaTime) {
    if (!CanDrag())
        return;
    const Vec2 step = _grip->Lag() * _inertia;
    if (step.Length() >= ShortestScrollStep) {
        const bool metBounds = _camera->MoveAnim(-step);
        _scroll = !metBounds;
        if (metBounds)
            return;
        _inertia -= _balance->MainGame().CameraSensitivityValue * deltaTime;
        if (_inertia > StopScrollLimit)
            return;
    }
    StopScroll();
    ClearAllFlags();
}

void InputSystem::CheckMouseDown() {
    if (_ignoreTaps || BaseButton::IsOver())
        return;
    ButtonCollider* button = FindButtonAt(GetWorldTouchPos());
    if (!button)
        return;
    if (_scroll && !button->IsClickableWhileScrolling())
        _scroll = false;
    else
        button->ClickCollider();
}

} // namespace tillside
