#pragma once

#include "ui/windows/base_window.h"

namespace tillside {

class LayoutGroup;

// Dims the screen and takes every tap, but for the one element that it has lifted out of its place.
class TutorialOverScreenWindow final : public BaseWindow, public ILateUpdate {
public:
    WINDOW(BaseWindow)

    // An element that is still lifted goes back first.
    void ShowElement(BaseUIView* element);
    void Reset();

    // It stays over its place, since the HUD or a list may still be sliding in.
    void LateUpdate() override;

private:
    // The gap stays open, and the layout keeps its size, so that nothing around it moves.
    void PauseLayout(LayoutGroup& layout);
    void ResumeLayout();

    Handle<Node> _element;
    // Where it belongs.
    Handle<Node> _prevParent;
    int _parentSiblingIndex = 0;
    Vec2 _prevPosition;
    Vec3 _prevLocalPosition;
    Vec2 _prevSizeDelta;
    Vec3 _prevScale;
    // The layout that it left, and the size that this asked for before it was paused.
    Handle<LayoutGroup> _pausedLayout;
    Vec2 _prevPreferredSize;
};

} // namespace tillside
