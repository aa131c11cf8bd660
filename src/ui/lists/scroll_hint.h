#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/scene/ref.h"

namespace tillside {

// Shows its node "Arrow" while the vertical list that it stands in holds more below its lower edge, so that a row cut
// by the edge reads as the start of more rather than as the end.
class ScrollHint final : public Component, public ILateUpdate {
public:
    void LateUpdate() override;

private:
    bool HasMoreBelow() const;

    Ref<Node> _arrow{this, "Arrow"};
    Handle<ScrollView> _scroll;
};

} // namespace tillside
