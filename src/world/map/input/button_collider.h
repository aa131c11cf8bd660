#pragma once

#include "core/scene/base_view.h"
#include "engine/base/event.h"
#include "engine/scene/fields.h"

namespace tillside {

// Makes the BoxCollider of its node tappable. That one is on the layer "ModelSelection1", or on "ModelSelection2" to be
// tried second.
class ButtonCollider final : public BaseView {
public:
    // For the tutorial. An allowed view overrides the block: only its colliders react, until one has.
    static void SetAllowedView(const Component* view);
    static void BlockAll();
    static void UnlockAll();

    Event<ButtonCollider&> OnClick;

    using BaseView::Init;
    void Init(const Component& parentView) { _parentView = &parentView; }
    void ClickCollider();

    int GetId() const { return _id; }
    // A tap on any other collider only stops the ground when it is gliding.
    bool IsClickableWhileScrolling() const { return _id == ClickableWhileScrollingId; }

    FIELDS(BaseView, _id)

private:
    static constexpr int ClickableWhileScrollingId = 100;

    int _id = 0;
    Handle<const Component> _parentView;
};

} // namespace tillside
