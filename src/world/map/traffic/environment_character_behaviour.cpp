/*
 * Walks a character from the first point of its route towards the last at a random speed, then
 * hides it and raises OnCycleEnd after a delay.
 */
#include "world/map/traffic/environment_character_behaviour.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/invoke_system.h"
#include "world/map/points/point_view.h"

namespace tillside {
namespace {

constexpr Seconds FadeTime(1);

} // namespace

EnvironmentCharacterBehaviour::EnvironmentCharacterBehaviour() = default;

void EnvironmentCharacterBehaviour::Init(Route route) {
    if (route.empty())
        return;
    SetRandomSpeed(_balance->MainGame().CiviliansSpeedMinK);
    _view->SetPosition(route.front()->GetPosition());
    SetCurrentPoint(route.front());
    GoTo({this, &EnvironmentCharacterBehaviour::OnDestinationPoint}, route.back(), {.TakePoint = false});
}

void EnvironmentCharacterBehaviour::OnDestinationPoint() {
    _view->SmoothHide();
    // A listener may remove the character on OnCycleEnd, so the event is held back to leave time
    // for the fade.
    InvokeSystem::StartInvoke({this, &EnvironmentCharacterBehaviour::OnStopMoveToPoint}, FadeTime);
}

} // namespace tillside
