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

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    FIELDS(Component, _interactable, _face, _sink)

private:
    void OnDisable() override;
    void SetSunk(bool sunk);

    bool _interactable = true;
    Handle<Node> _face;
    float _sink = 10;
    bool _sunk = false;
};

} // namespace tillside
