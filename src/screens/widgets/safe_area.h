#pragma once

#include "engine/scene/fields.h"

namespace tillside {

// Keeps the chosen edges of its node, which stretches over the screen, clear of a display's notches.
class SafeArea final : public Component, public IUpdate {
public:
    void Update() override;

    FIELDS(Component, _x, _y, _left, _right, _bottom, _top)

private:
    void ApplySafeArea(Rect area);

    bool _x = true;
    bool _y = true;
    bool _left = false;
    bool _right = false;
    bool _bottom = false;
    bool _top = false;
    Rect _lastSafeArea;
};

} // namespace tillside
