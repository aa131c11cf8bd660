#pragma once

#include "engine/base/event.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/fields.h"

namespace tillside {

// A plain button: it reports clicks, and its face sinks while it is held.
class Clickable final : public Component, public IPointerHandler {
public:
    Event<> OnClick;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    FIELDS(Component, _interactable, _face, _sink)

private:
    bool _interactable = true;
    Handle<Node> _face;
    float _sink = 10;
};

} // namespace tillside
