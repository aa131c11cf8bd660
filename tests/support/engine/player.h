#pragma once

#include "engine/input/input.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <functional>

namespace tillside {

// A path in the build folder.
std::string BesideTestProgram(std::string_view name);

// Plays the current Engine on a fixed step: waits, touches through real input, and looks at the picture.
class Player {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    virtual ~Player() = default;

    // Time. RunUntil is false when the time ran out first.
    void Step(int frames = 1);
    void RunFor(float seconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float mostSeconds = 10);

    // The node at a path in any scene, an active one before others, or its T. Throws when there is none.
    template <class T = Node>
    static T& Find(std::string_view path) {
        return *Handle<T>(PartOf<T>(FindNode(path)));
    }
    static Node* TryFind(std::string_view path);
    // The middle of a node in Screen pixels, whether it is on a screen canvas or in the world.
    static Vec2 PixelOf(const Node& node);

    // The pointer, in Screen pixels. A press is a finger's; moving without one is a mouse that hovers.
    void Press(Vec2 pixel);
    void MoveTo(Vec2 pixel, int frames = 1);
    void Release();
    void Tap(Vec2 pixel);
    // The mouse: it arrives and presses in one frame, as a window's events often do, and lets go in the next.
    void Click(Vec2 pixel);
    void Hold(Vec2 pixel, float seconds);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Pinch(float pixels);
    // Ends the test, with a screenshot, when the tap would land on something else.
    void Tap(Node& node);
    void Tap(std::string_view path) { Tap(Find(path)); }

    // The keyboard.
    void PressKey(Key key);
    void Type(std::string_view text);

    // Each of these draws a frame. Screenshot writes "screens/<name>.png" in the build folder and gives its path; while
    // ChecksLegibility is set, every text too small to read or shown as its key, and every target too small to hit
    // there fails the test.
    static std::string Screenshot(std::string_view name);
    static inline bool ChecksLegibility = false;
    static std::string ScreenshotOfFailure();
    // 0xrrggbb.
    static uint32_t ColorAt(Vec2 pixel);

protected:
    // One frame. A driver that has clocks of its own moves them here.
    virtual void StepOnce();

private:
    static Node& FindNode(std::string_view path);
};

} // namespace tillside
