#pragma once

#include "core/scene/base_view.h"
#include "engine/base/event.h"

#include <string>

namespace tillside {

// Passes on what happens to the animations of the first skeleton at or below its node, by their names.
class SkeletonStateEvents final : public BaseView {
public:
    Event<const std::string&> OnAnimationStarted;
    Event<const std::string&> OnAnimationInterrupted;
    Event<const std::string&> OnAnimationEnded;
    Event<const std::string&> OnAnimationDisposed;
    Event<const std::string&> OnAnimationCompleted;

    // Call it once: each call subscribes again.
    void Init() override;
};

} // namespace tillside
