/*
 * Plays random waiting animations through two delayed calls that schedule each other: a failed
 * roll is repeated after a pause, while a successful one sets a wait whose end plays an animation
 * and rolls again. Taking a character starts the chain, and freeing the point cancels both calls.
 */
#include "world/map/points/tycoon_queue_point_view.h"

#include "core/state/invoke_system.h"
#include "core/tools/random.h"
#include "engine/base/numbers.h"
#include "world/characters/views/character_view.h"

namespace tillside {
namespace {

constexpr Seconds PauseTime(2);

} // namespace

REGISTER_COMPONENT(TycoonQueuePointView);

void TycoonQueuePointView::SetCharacter(CharacterView* character) {
    PointView::SetCharacter(character);
    TryStartWaitingAnimation();
}

void TycoonQueuePointView::FreePoint() {
    InvokeSystem::CancelInvoke({this, &TycoonQueuePointView::WaitingTimeout});
    InvokeSystem::CancelInvoke({this, &TycoonQueuePointView::TryStartWaitingAnimation});
    PointView::FreePoint();
}

void TycoonQueuePointView::TryStartWaitingAnimation() {
    // With a chance of 50, rolls from 0 to 49 go on to the wait, and higher ones pause first.
    if (Random::Range(0, 100) >= _animationChance) {
        InvokeSystem::StartInvoke({this, &TycoonQueuePointView::TryStartWaitingAnimation}, PauseTime);
        return;
    }
    const int wait = Random::Range(ToInt(_waitingTime.X), ToInt(_waitingTime.Y));
    InvokeSystem::StartInvoke({this, &TycoonQueuePointView::WaitingTimeout}, Seconds(static_cast<float>(wait)));
}

void TycoonQueuePointView::WaitingTimeout() {
    if (!GetCharacter())
        return;
    GetCharacter()->PlayAnimation(Random::RandomValue(_waitingAnimationKeys));
    TryStartWaitingAnimation();
}

} // namespace tillside
