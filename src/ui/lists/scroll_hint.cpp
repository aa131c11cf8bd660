#include "ui/lists/scroll_hint.h"

namespace tillside {

REGISTER_COMPONENT(ScrollHint);

namespace {

// Short of this, in canvas units or as a share of the way, the list counts as at its end.
constexpr float SlackUnits = 2;
constexpr float SlackShare = 0.01f;

} // namespace

void ScrollHint::LateUpdate() {
    if (!_scroll)
        _scroll = GetNode().FindAbove<ScrollView>();
    const bool shown = HasMoreBelow();
    if (_arrow->IsActiveSelf() != shown)
        _arrow->SetActive(shown);
}

bool ScrollHint::HasMoreBelow() const {
    if (!_scroll || !_scroll->IsVertical())
        return false;
    const float overflow = _scroll->GetContent().GetSize().Y - _scroll->GetViewport().GetSize().Y;
    return overflow > SlackUnits && _scroll->GetNormalizedPosition().Y > SlackShare;
}

} // namespace tillside
