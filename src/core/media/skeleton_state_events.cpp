/*
 * Finds the skeleton once, in Init, and subscribes a forwarding handler to five of its events, so
 * that listeners can attach to this view instead of the skeleton. Without a skeleton nothing is
 * subscribed and the events here stay silent.
 */
#include "core/media/skeleton_state_events.h"

#include "engine/skeleton/skeleton.h"

namespace tillside {

REGISTER_COMPONENT(SkeletonStateEvents);

void SkeletonStateEvents::Init() {
    BaseView::Init();
    Skeleton* skeleton = GetNode().FindBelow<Skeleton>();
    if (!skeleton)
        return;

    const auto relay = [this](Event<const std::string&>& from, Event<const std::string&>& to) {
        // `to` is captured by reference, which holds because it names a member of the same object
        // that subscribes.
        from.Add(this, [&to](const std::string& animation) { to(animation); });
    };
    relay(skeleton->OnStart, OnAnimationStarted);
    relay(skeleton->OnInterrupt, OnAnimationInterrupted);
    relay(skeleton->OnEnd, OnAnimationEnded);
    relay(skeleton->OnDispose, OnAnimationDisposed);
    relay(skeleton->OnComplete, OnAnimationCompleted);
}

} // namespace tillside
