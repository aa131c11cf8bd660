#pragma once

#include "engine/canvas/pointer.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

// Keeps the world from being dragged while a finger is down on this part of the interface.
class ScrollInputBlocker final : public BaseUIView, public IPointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

} // namespace tillside
