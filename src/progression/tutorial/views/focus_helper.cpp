/*
 * Points the target frame at an anchor in the scene and keeps a flag set meanwhile. The frame has
 * no update of its own here, so Tick passes the time on to it.
 */
#include "progression/tutorial/views/focus_helper.h"

#include "core/state/game_flags.h"
#include "engine/scene/node.h"
#include "progression/tutorial/views/target_frame.h"

namespace tillside {

REGISTER_COMPONENT(FocusHelperAnchor);

FocusHelper::FocusHelper() = default;

void FocusHelper::Focus(const FocusHelperAnchor* anchor) {
    if (!anchor)
        return;
    _isShowing = true;
    _targetFrame->FocusOnTarget(TargetElementType::Item, anchor->GetNode().GetPosition().XY(),
                                /*convertToWorldScreen=*/true);
    _flags->Set(GameFlag::FrameFocusPlaying, FlagScope::Global);
}

void FocusHelper::Hide() {
    // TutorialSystem calls this around its steps, mostly with nothing shown; the frame and the
    // flag are then left alone.
    if (!std::exchange(_isShowing, false))
        return;
    _targetFrame->Close();
    _flags->Remove(GameFlag::FrameFocusPlaying, FlagScope::Global);
}

void FocusHelper::Tick(float deltaTime) {
    _targetFrame->UpdateMe(deltaTime);
}

} // namespace tillside
