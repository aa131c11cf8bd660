#pragma once

#include "engine/base/geometry.h"
#include "engine/data/reflect.h"

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tillside {

ENUM(Key, None, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Shift, Control, A, B, C,
     D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1, Digit2, Digit3, Digit4,
     Digit5, Digit6, Digit7, Digit8, Digit9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);

enum class PointerKind { Mouse, Finger };

// What the player does in this frame. Positions are Screen pixels.
class Input {
public:
    static Input& Current();

    // The pointer: the mouse with its left button, or the first finger.
    Vec2 GetPointer() const { return _pointer; }
    Vec2 GetPointerDelta() const { return _pointer - _previousPointer; }
    bool IsPointerHeld() const { return _held; }
    bool PointerWentDown() const { return _held && !_wasHeld; }
    bool PointerWentUp() const { return !_held && _wasHeld; }
    // A mouse is always over something, a finger only while it is down.
    bool IsPointerPresent() const { return _held || _kind == PointerKind::Mouse; }

    // Two fingers, or the wheel: by how many pixels they moved apart in this frame.
    bool IsPinching() const { return _twoFingersDown || _pinch; }
    float GetPinchDelta() const { return _pinch.value_or(0); }

    bool IsKeyHeld(Key key) const { return _keysHeld[static_cast<size_t>(key)]; }
    bool KeyWentDown(Key key) const { return _keysPressed[static_cast<size_t>(key)]; }
    std::string_view GetTypedText() const { return _typed; }

    // From the window, or from a test. A press and its release never fall into one frame.
    void PostPointerMove(Vec2 position, PointerKind kind = PointerKind::Mouse);
    void PostPointerButton(bool down);
    void PostPinch(float delta);
    void PostKey(Key key, bool down);
    void PostText(std::string_view text);
    void SetTwoFingersDown(bool down) { _twoFingersDown = down; }

    // Makes what was posted the new frame's state.
    void BeginFrame();

private:
    struct Posted {
        enum class Kind { Move, Button, Pinch, Key, Text };
        Kind What;
        Vec2 Position;
        PointerKind MovedBy = PointerKind::Mouse;
        bool Down = false;
        float Pinch = 0;
        Key Which = Key::None;
        std::string Text;
    };
    using Keys = std::bitset<static_cast<size_t>(Key::F12) + 1>;

    bool FitsThisFrame(const Posted& posted) const;
    void Apply(const Posted& posted);

    std::vector<Posted> _posted;
    Vec2 _pointer;
    Vec2 _previousPointer;
    PointerKind _kind = PointerKind::Mouse;
    bool _held = false;
    bool _wasHeld = false;
    bool _twoFingersDown = false;
    std::optional<float> _pinch;
    Keys _keysHeld;
    Keys _keysPressed;
    std::string _typed;
};

} // namespace tillside
