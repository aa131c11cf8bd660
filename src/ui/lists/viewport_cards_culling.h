#pragma once

#include "core/scene/base_view.h"
#include "engine/canvas/scroll_view.h"
#include "ui/views/base_ui_view.h"

#include <limits>

namespace tillside {

// A card that can switch off its looks, the node "MainContainer", while it keeps its place in a layout.
class BaseCullingCard : public BaseUIView {
public:
    virtual void Init() {}
    virtual void Show() { SetShowing(true); }
    virtual void Hide() { SetShowing(false); }
    bool IsShowing() const { return _showing; }

private:
    void SetShowing(bool showing);

    Ref<Node> _mainContainer{this, "MainContainer"};
    bool _showing = true;
};

// Hides the cards that are far above or below the vertical scroll view on its node.
class ViewportCardsCulling final : public BaseView {
public:
    // Starts to watch the scroll view, if that has any cards.
    void Init() override;
    void AddCardToList(BaseCullingCard& card) { _cards.emplace_back(&card); }
    ScrollView* GetScroll() const { return _scroll; }

    FIELDS(BaseView, _distanceToRecalculateVisibility, _preLoadAditionalDistance)

private:
    void OnScrolled();
    bool IsNearViewport(const Node& card) const;

    OptionalRef<ScrollView> _scroll{this, "."};
    float _distanceToRecalculateVisibility = 200;
    float _preLoadAditionalDistance = 200;

    float _lastScrollPos = std::numeric_limits<float>::infinity();
    std::vector<Handle<BaseCullingCard>> _cards;
};

} // namespace tillside
