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
    _prevSizeDelta = node.GetSizeDelta();
    _prevScale = node.GetScale();
    if (auto* layout = _prevParent->Get<LayoutGroup>(); layout && layout->IsEnabled()) {
        layout->SetEnabled(false);
        _pausedLayout = layout;
    }

    SetActive(true);
    const Vec2 size = node.GetSize();
    const Vec3 position = node.GetPosition();
    node.SetParent(GetNode(), Keep::WorldPlace);
    node.SetSize(size);
    node.SetPosition(position);
}

void TutorialOverScreenWindow::Reset() {
    if (_element && _prevParent) {
        _element->SetParent(*_prevParent);
        _element->SetSiblingIndex(_parentSiblingIndex);
        _element->SetSizeDelta(_prevSizeDelta);
        _element->SetAnchoredPosition(_prevPosition);
        _element->SetScale(_prevScale);
    }
    if (_pausedLayout)
        _pausedLayout->SetEnabled(true);
    _pausedLayout = nullptr;
    _element = nullptr;
    SetActive(false);
}

} // namespace tillside
