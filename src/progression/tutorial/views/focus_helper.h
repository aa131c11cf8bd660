#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/scene/base_view.h"
#include "engine/container/inject.h"

namespace tillside {

class GameFlags;
class TargetFrame;

// The spot of a scene object on which the frame closes in.
class FocusHelperAnchor final : public BaseView {};

// Draws the player's eye to a spot of the level. The flag FrameFocusPlaying is set from Focus until Hide.
class FocusHelper final : public ITickableSystem {
public:
    FocusHelper();

    // Does nothing without an anchor.
    void Focus(const FocusHelperAnchor* anchor);
    void Hide();

    void Tick(float deltaTime) override;

private:
    Inject<TargetFrame> _targetFrame{this};
    Inject<GameFlags> _flags{this};

    bool _isShowing = false;
};

} // namespace tillside
