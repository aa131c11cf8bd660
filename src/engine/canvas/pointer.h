#pragma once

#include "engine/scene/node.h"

namespace tillside {

struct PointerEvent {
    // In Screen pixels.
    Vec2 Position;
    Vec2 Delta;
    Vec2 PressPosition;
    // What is being dragged, if anything.
    Handle<Node> Dragged;
};

// For components. An event goes to the nearest node, at or above the graphic that was hit, that has such a component,
// and there to all that have the interface. Enter and exit reach every such node above it.
class IPointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released where it went down, without a drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

class IDragHandler {
public:
    // A drag that sets out in a direction which this refuses goes to a handler further up, if one wants it.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IDropHandler {
public:
    virtual void OnDrop(const PointerEvent&) = 0;

protected:
    ~IDropHandler() = default;
};

class IWheelHandler {
public:
    // Positive when the wheel turns away from the player.
    virtual void OnWheel(float pixels) = 0;

protected:
    ~IWheelHandler() = default;
};

// Turns Input into events for what is on the canvases.
class Pointer {
public:
    // The node of the frontmost graphic that takes hits there.
    static Node* HitTest(Vec2 pixel);
    static bool IsOverCanvas();
    // A Screen pixel in the coordinates of a node on a canvas of either space.
    static Vec2 ToLocal(const Node& node, Vec2 pixel);

    // For the frame loop.
    static void Dispatch();
};

} // namespace tillside
