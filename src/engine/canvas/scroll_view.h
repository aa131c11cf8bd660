#pragma once

#include "engine/base/event.h"
#include "engine/canvas/axis.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/fields.h"

namespace tillside {

ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

// Moves the node "Content" inside its parent "Viewport" by dragging or by the wheel, with inertia.
class ScrollView : public Component, public IDragHandler, public IWheelHandler, public ILateUpdate {
public:
    // With the normalised position, after a frame in which the content moved.
    Event<Vec2> OnValueChanged;

    Node& GetContent() const { return *_content; }
    Node& GetViewport() const { return *_viewport; }
    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical; }
    void SetDirections(bool horizontal, bool vertical);
    ScrollMovement GetMovement() const { return _movement; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }

    // (0, 0) shows the content's lower left corner and (1, 1) its upper right.
    Vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    // In the viewport's units a second.
    Vec2 GetVelocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);
    void StopMovement();

    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float pixels) override;
    void LateUpdate() override;

    FIELDS(Component, _horizontal, _vertical, _movement)

protected:
    void OnDisable() override;

    bool IsDragging() const { return _dragging; }
    // Where the content would be if it followed the pointer freely since the drag began.
    Vec2 FollowPointer(const PointerEvent& event) const;

private:
    // The anchored positions, on one axis, between which the content leaves no gap in the viewport.
    struct Range {
        float Min;
        float Max;
    };

    bool Scrolls(Axis axis) const { return axis == Axis::X ? _horizontal : _vertical; }
    Range GetRange(Axis axis) const;
    float Restrict(Axis axis, float position) const;
    void Coast(Axis axis, float seconds);

    Ref<Node> _viewport{this, "Viewport"};
    Ref<Node> _content{this, "Content"};
    bool _horizontal = false;
    bool _vertical = true;
    ScrollMovement _movement = ScrollMovement::Elastic;

    bool _dragging = false;
    bool _wheeling = false;
    Vec2 _pointerAtDragStart;
    Vec2 _contentAtDragStart;
    Vec2 _velocity;
    Vec2 _lastPosition;
};

} // namespace tillside
