#pragma once

#include "engine/base/geometry.h"
#include "engine/data/reflect.h"

#include <string_view>

namespace tillside {

ENUM(Key, None, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Shift, Control, A, B, C,
     D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1, Digit2, Digit3, Digit4,
     Digit5, Digit6, Digit7, Digit8, Digit9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);

// What the player does in this frame. Positions are Screen pixels.
class Input {
public:
    static Input& Current();

    // The pointer: the mouse with its left button, or the first finger.
    Vec2 GetPointer() const;
    Vec2 GetPointerDelta() const;
    bool IsPointerHeld() const;
    bool PointerWentDown() const;
    bool PointerWentUp() const;

    // Two fingers, or the wheel: by how many pixels they moved apart in this frame.
    bool IsPinching() const;
    float GetPinchDelta() const;

    bool IsKeyHeld(Key key) const;
    bool KeyWentDown(Key key) const;
    std::string_view GetTypedText() const;

    // From the window, or from a test. A press and its release never fall into one frame.
    void PostPointerMove(Vec2 position);
    void PostPointerButton(bool down);
    void PostPinch(float delta);
    void PostKey(Key key, bool down);
    void PostText(std::string_view text);

    // Makes what was posted the new frame's state.
    void BeginFrame();
};

} // namespace tillside
