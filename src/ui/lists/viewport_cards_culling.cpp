/*
 * Collects the cards below the scroll view's content, then shows or hides them on scroll events by
 * their distance from the viewport. A pass is skipped until the content has moved far enough since
 * the last one.
 */
#include "ui/lists/viewport_cards_culling.h"

#include <cmath>

namespace tillside {

REGISTER_COMPONENT(ViewportCardsCulling);

void BaseCullingCard::SetShowing(bool showing) {
    if (showing == _showing)
        return;
    _showing = showing;
    _mainContainer->SetActive(showing);
}

void ViewportCardsCulling::Init() {
    if (!_scroll)
        return;
    const std::vector<BaseCullingCard*> cards = _scroll->GetContent().FindAllBelow<BaseCullingCard>();
    _cards.assign(cards.begin(), cards.end());
    if (!_cards.empty())
        _scroll->OnValueChanged.Add(this, &ViewportCardsCulling::OnScrolled);
}

void ViewportCardsCulling::OnScrolled() {
    const float position = _scroll->GetContent().GetLocalPosition().Y;
    // The last position starts at infinity, so the first event gets through. With the default 200,
    // a move from 0 to 150 is ignored and one to 200 is handled.
    if (std::abs(_lastScrollPos - position) < _distanceToRecalculateVisibility)
        return;
    _lastScrollPos = position;

    std::erase_if(_cards, [](const BaseCullingCard* card) { return !card; });
    for (BaseCullingCard* card : _cards) {
        const bool visible = IsNearViewport(card->GetNode());
        if (visible && !card->IsShowing())
            card->Show();
        else if (!visible && card->IsShowing())
            card->Hide();
    }
}

bool ViewportCardsCulling::IsNearViewport(const Node& card) const {
    // Absorbs the rounding of the way through world space.
    constexpr float Tolerance = 0.01f;
    const Node& viewport = _scroll->GetNode();
    const float y = viewport.ToLocal(card.GetPosition().XY()).Y;
    // While this margin is no smaller than the recalculation distance, a hidden card cannot scroll
    // into view between two passes.
    const float margin = _preLoadAditionalDistance + Tolerance;
    return y + card.GetRect().Min.Y <= viewport.GetRect().Max.Y + margin &&
           y + card.GetRect().Max.Y >= viewport.GetRect().Min.Y - margin;
}

} // namespace tillside
