/*
 * Moves one element at a time from its own parent into this window's node and later puts it back
 * with the saved values. ShowElement ends an earlier lift, records the place, pauses the parent's
 * layout and reparents. LateUpdate then keeps the element over that place, and Reset undoes it
 * all.
 */
#include "progression/tutorial/views/tutorial_over_screen_window.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/layout_group.h"
#include "engine/scene/node.h"

namespace tillside {

REGISTER_COMPONENT(TutorialOverScreenWindow);

void TutorialOverScreenWindow::ShowElement(BaseUIView* element) {
    if (!element)
        return;
    Reset();
    // A window that was filled in this very frame has not been laid out yet.
    Layout::RebuildInvalid();

    Node& node = element->GetNode();
    _element = &node;
    _prevParent = node.GetParent();
    _parentSiblingIndex = node.GetSiblingIndex();
    _prevPosition = node.GetAnchoredPosition();
    _prevLocalPosition = node.GetLocalPosition();
    _prevSizeDelta = node.GetSizeDelta();
    _prevScale = node.GetScale();
    // A layout that is already off is left alone, or ResumeLayout would switch it on.
    if (auto* layout = _prevParent->Get<LayoutGroup>(); layout && layout->IsEnabled())
        PauseLayout(*layout);

    SetActive(true);
    const Vec2 size = node.GetSize();
    node.SetParent(GetNode());
    node.SetSize(size);
    LateUpdate();
}

void TutorialOverScreenWindow::LateUpdate() {
    if (!_element || !_prevParent)
        return;
    // Maps the old parent's space to this window's. With that parent at (100, 0) and twice the
    // window's scale, local (10, 5) becomes (120, 10) and the element's scale doubles.
    const Affine fromPlace = GetNode().LocalToWorld().Inverse() * _prevParent->LocalToWorld();
    _element->SetLocalPosition(fromPlace.Apply(_prevLocalPosition.XY()));
    _element->SetScale(_prevScale * fromPlace.XAxis.Length());
}

void TutorialOverScreenWindow::Reset() {
    if (_element && _prevParent) {
        // The parent goes first, as the other saved values are relative to it.
        _element->SetParent(*_prevParent);
        _element->SetSiblingIndex(_parentSiblingIndex);
        _element->SetSizeDelta(_prevSizeDelta);
        _element->SetAnchoredPosition(_prevPosition);
        _element->SetScale(_prevScale);
    }
    ResumeLayout();
    _element = nullptr;
    SetActive(false);
}

void TutorialOverScreenWindow::PauseLayout(LayoutGroup& layout) {
    LayoutItem& item = LayoutItem::Of(layout.GetNode());
    _pausedLayout = &layout;
    _prevPreferredSize = {item.GetPreferredWidth(), item.GetPreferredHeight()};
    // Measured while the layout still runs and the element is still in it, so the group goes on
    // asking for the same room.
    item.SetPreferredWidth(item.Measure(Axis::X));
    item.SetPreferredHeight(item.Measure(Axis::Y));
    layout.SetEnabled(false);
}

void TutorialOverScreenWindow::ResumeLayout() {
    LayoutGroup* layout = std::exchange(_pausedLayout, nullptr);
    if (!layout)
        return;
    layout->SetEnabled(true);
    LayoutItem& item = LayoutItem::Of(layout->GetNode());
    item.SetPreferredWidth(_prevPreferredSize.X);
    item.SetPreferredHeight(_prevPreferredSize.Y);
}

} // namespace tillside
