#pragma once

#include "engine/base/event.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/fields.h"

namespace tillside {

ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

// Moves the node "Content" inside the node "Viewport" by dragging or by the wheel, with inertia.
class ScrollView : public Component, public IDragHandler, public ILateUpdate {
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

    Vec2 GetVelocity() const;
    void SetVelocity(Vec2 velocity);
    void StopMovement();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void LateUpdate() override;

    FIELDS(Component, _horizontal, _vertical, _movement)

private:
    Ref<Node> _viewport{this, "Viewport"};
    Ref<Node> _content{this, "Content"};
    bool _horizontal = false;
    bool _vertical = true;
    ScrollMovement _movement = ScrollMovement::Elastic;
};

} // namespace tillside
