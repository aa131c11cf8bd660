/*
 * Queues posted input events and turns them into one state per frame. The Post methods only
 * append; BeginFrame resets what belongs to a single frame, then applies events from the front
 * until one doesn't fit. That one and those behind it stay queued, in order, for later frames.
 */
#include "engine/input/input.h"

#include "engine/base/app_state.h"

namespace tillside {

Input& Input::Current() {
    return AppState<Input>();
}

void Input::PostPointerMove(Vec2 position, PointerKind kind) {
    _posted.push_back({.What = Posted::Kind::Move, .Position = position, .MovedBy = kind});
}

void Input::PostPointerButton(bool down) {
    _posted.push_back({.What = Posted::Kind::Button, .Down = down});
}

void Input::PostPinch(float delta) {
    _posted.push_back({.What = Posted::Kind::Pinch, .Pinch = delta});
}

void Input::PostKey(Key key, bool down) {
    _posted.push_back({.What = Posted::Kind::Key, .Down = down, .Which = key});
}

void Input::PostText(std::string_view text) {
    _posted.push_back({.What = Posted::Kind::Text, .Text = std::string(text)});
}

void Input::BeginFrame() {
    // Must come before events are applied: FitsThisFrame compares _held with _wasHeld to tell
    // whether the button has changed this frame.
    _previousPointer = _pointer;
    _wasHeld = _held;
    _pinch.reset();
    _keysPressed.reset();
    _typed.clear();

    auto next = _posted.begin();
    while (next != _posted.end() && FitsThisFrame(*next))
        Apply(*next++);
    _posted.erase(_posted.begin(), next);

    // A finger comes down anywhere: that is no movement.
    if (PointerWentDown())
        _previousPointer = _pointer;
}

// A frame's state has no order, so whatever depends on coming later waits for the next frame.
bool Input::FitsThisFrame(const Posted& posted) const {
    switch (posted.What) {
    case Posted::Kind::Move:
    // Down and up posted together take two frames: down makes _held differ from _wasHeld, so up
    // waits.
    case Posted::Kind::Button: return _held == _wasHeld;
    // Releases leave _keysPressed clear, so several fit in one frame, but after a press the next
    // key event waits.
    case Posted::Kind::Key: return _typed.empty() && _keysPressed.none();
    case Posted::Kind::Text: return _keysPressed.none();
    case Posted::Kind::Pinch: break;
    }
    return true;
}

void Input::Apply(const Posted& posted) {
    switch (posted.What) {
    case Posted::Kind::Move:
        _pointer = posted.Position;
        _kind = posted.MovedBy;
        break;
    case Posted::Kind::Button: _held = posted.Down; break;
    // Pinches within a frame add up, 0.5 and 0.25 giving 0.75; with none it stays empty.
    case Posted::Kind::Pinch: _pinch = _pinch.value_or(0) + posted.Pinch; break;
    case Posted::Kind::Text: _typed += posted.Text; break;
    case Posted::Kind::Key:
        _keysHeld[static_cast<size_t>(posted.Which)] = posted.Down;
        _keysPressed[static_cast<size_t>(posted.Which)] = posted.Down;
        break;
    }
}

} // namespace tillside
