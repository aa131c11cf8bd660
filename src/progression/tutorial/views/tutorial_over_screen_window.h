#pragma once

#include "ui/windows/base_window.h"

namespace tillside {

class LayoutGroup;

// Dims the screen and takes every tap, but for the one element that it has lifted out of its place.
class TutorialOverScreenWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    // An element that is still lifted goes back first.
    void ShowElement(BaseUIView* element);
    void Reset();

private:
    Handle<Node> _element;
    // Where it belongs.
    Handle<Node> _prevParent;
    int _parentSiblingIndex = 0;
    Vec2 _prevPosition;
    Vec2 _prevSizeDelta;
    Vec3 _prevScale;
    // The layout that it left, which is held still so that the gap stays open.
    Handle<LayoutGroup> _pausedLayout;
};

} // namespace tillside
