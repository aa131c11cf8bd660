/*
 * Plays two animations on a skeleton below a relay node and writes down each event the relay
 * passes on, so one string shows both the events and their order.
 */
#include "core/media/skeleton_state_events.h"

#include "engine/skeleton/skeleton.h"
#include "support/engine/engine_test.h"

namespace tillside {
namespace {

using SkeletonRelay = EngineTest;

TEST_F(SkeletonRelay, PassesOnEachStateWithItsAnimationsName) {
    Node& root = Show("<SkeletonStateEvents><Skeleton data='box'/></SkeletonStateEvents>");
    SkeletonStateEvents& relay = *root.Get<SkeletonStateEvents>();
    std::string heard;
    const auto listen = [&](Event<const std::string&>& event, std::string label) {
        // The label is copied because it ends with the call to listen, while heard outlives the
        // handlers' use.
        event.Add(&relay, [&heard, label](const std::string& name) { heard += label + ":" + name + " "; });
    };
    listen(relay.OnAnimationStarted, "started");
    listen(relay.OnAnimationInterrupted, "interrupted");
    listen(relay.OnAnimationEnded, "ended");
    listen(relay.OnAnimationDisposed, "disposed");
    listen(relay.OnAnimationCompleted, "completed");
    relay.Init();

    Skeleton& box = *root.FindBelow<Skeleton>();
    // Played without looping, so it completes within the two seconds. All of its events are heard
    // before the start of the next animation.
    box.Play("open", false);
    RunFor(2);
    box.Play("light");

    EXPECT_EQ(heard, "started:open completed:open interrupted:open ended:open disposed:open started:light ");
}

} // namespace
} // namespace tillside
