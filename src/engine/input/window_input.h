#pragma once

#include "engine/base/geometry.h"

#include <cstdint>
#include <vector>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace tillside {

class Display;

// Posts a window's mouse, touch and key events to Input.
class WindowInput {
public:
    explicit WindowInput(const Display& display) : _display(display) {}

    void Translate(const SDL_Event& event);

private:
    struct Finger {
        int64_t Id;
        Vec2 Position;
    };

    void MoveMouse(uint32_t device, int x, int y) const;
    void TrackFinger(const SDL_TouchFingerEvent& event);
    float GetFingerSpread() const;

    const Display& _display;
    // In the order in which they came down.
    std::vector<Finger> _fingers;
};

} // namespace tillside
