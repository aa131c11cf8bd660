/*
 * Turns an entry's place in a list into an offset of the content and starts a tween towards it.
 */
#include "screens/widgets/scroll_to.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr float ScrollSeconds = 0.25f;

} // namespace

Tween ScrollTo(ScrollView& list, const Node& entry, float headroom) {
    Node& content = list.GetContent();
    // The positions and sizes read below are stale if the layout has changed since it was last
    // built.
    Layout::RebuildNow(content);
    const float depth = content.GetRect().Max.Y - (entry.GetLocalPosition().Y + entry.GetRect().Max.Y);
    // Content of 1000 in a viewport of 400 can move by 600; shorter content gives 0, as clamp
    // needs an upper bound that isn't below the lower.
    const float end = std::max(content.GetSize().Y - list.GetViewport().GetSize().Y, 0.0f);
    const Vec2 target{content.GetAnchoredPosition().X, std::clamp(depth - headroom, 0.0f, end)};

    list.StopMovement();
    return Tweens::MoveAnchored(content, target, ScrollSeconds);
}

} // namespace tillside
