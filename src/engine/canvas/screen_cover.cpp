/*
 * Keeps an app-wide list of the enabled covers, which they join and leave by themselves, and
 * answers from it which canvas the frontmost unfaded one sits on.
 */
#include "engine/canvas/screen_cover.h"

#include "engine/base/app_state.h"
#include "engine/canvas/canvas.h"

namespace tillside {

REGISTER_COMPONENT(ScreenCover);

namespace {

struct RunningCovers {
    std::vector<Handle<ScreenCover>> All;
};

// One running group below full alpha, at the node or anywhere above it, is enough.
bool IsFaded(const Node& node) {
    const CanvasGroup* group = node.Get<CanvasGroup>();
    return (group && group->IsRunning() && group->GetAlpha() < 1) || (node.GetParent() && IsFaded(*node.GetParent()));
}

} // namespace

const Canvas* ScreenCover::FindCanvas() {
    const Canvas* front = nullptr;
    for (const ScreenCover* cover : AppState<RunningCovers>().All) {
        const Canvas* canvas = cover && !IsFaded(cover->GetNode()) ? cover->GetNode().FindAbove<Canvas>() : nullptr;
        // Of covers with equal order the one enabled first stays.
        if (canvas && (!front || canvas->GetOrder() > front->GetOrder()))
            front = canvas;
    }
    return front;
}

void ScreenCover::OnEnable() {
    AppState<RunningCovers>().All.emplace_back(this);
}

void ScreenCover::OnDisable() {
    std::erase_if(AppState<RunningCovers>().All, [this](const ScreenCover* other) { return !other || other == this; });
}

} // namespace tillside
