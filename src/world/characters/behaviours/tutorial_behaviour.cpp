/*
 * Wraps the base class's walks so that each arrival raises a tutorial event, one for points and
 * another for transforms.
 */
#include "world/characters/behaviours/tutorial_behaviour.h"

#include "core/bus/app_event_provider.h"
#include "world/map/points/point_view.h"

namespace tillside {

void TutorialBehaviour::MoveToPoint(PointView* point, Callback<PointView&> onArrived) {
    const auto arrive = [point, onArrived = std::move(onArrived)] {
        // The caller's handler runs first, so whatever it changes is in place when the tutorial
        // hears of the arrival.
        onArrived(*point);
        AppEventProvider::TriggerEvent(AppEventType::Tutorial, GameEvents::CharacterArrivedToPoint);
    };
    GoTo({this, arrive}, point);
}

void TutorialBehaviour::MoveToTransform(const Node& target, float stopDistance) {
    const auto arrive = [] {
        AppEventProvider::TriggerEvent(AppEventType::Tutorial, GameEvents::CharacterArrivedToTransform);
    };
    BaseCharacterBehaviour::MoveToTransform({this, arrive}, target, stopDistance);
}

} // namespace tillside
