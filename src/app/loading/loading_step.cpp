/*
 * Gives the steps their shared ways to report progress to analytics and to end after a delay.
 */
#include "app/loading/loading_step.h"

#include "core/bus/app_event_provider.h"
#include "core/state/invoke_system.h"

namespace tillside {

void LoadingStep::Announce() const {
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::LoadingStep, GetName());
}

void LoadingStep::EndAfterFrames(int frames) {
    // End is virtual, so a step's own override runs when the frames are over.
    InvokeSystem::StartExternalInvoke({this, &BaseComponent::End}, Frames(frames));
}

} // namespace tillside
