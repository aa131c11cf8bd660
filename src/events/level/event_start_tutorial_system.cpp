/*
 * Each time the scene's objects are set up, starts the introduction from its first step unless the
 * EventTutorialFinished flag is already set.
 */
#include "events/level/event_start_tutorial_system.h"

#include "core/state/game_flags.h"
#include "economy/ports/tutorial.h"

namespace tillside {

namespace {

constexpr int IntroductionId = 1;
constexpr int IntroductionStep = 1;

} // namespace

EventStartTutorialSystem::EventStartTutorialSystem() = default;

void EventStartTutorialSystem::InitSceneObjects() {
    if (!_flags->Has(GameFlag::EventTutorialFinished))
        _tutorial->StartTutorial(IntroductionId, IntroductionStep);
}

} // namespace tillside
