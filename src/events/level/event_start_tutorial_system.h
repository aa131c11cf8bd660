#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

namespace tillside {

class GameFlags;
class ITutorial;

// Starts an event's introduction at the level's start, until one of its rows has set the flag that it is over.
class EventStartTutorialSystem : public IInitSceneObjects {
public:
    EventStartTutorialSystem();

    void InitSceneObjects() override;

private:
    Inject<GameFlags> _flags{this};
    Inject<ITutorial> _tutorial{this};
};

class Event1StartTutorialSystem final : public EventStartTutorialSystem {};
class Event2StartTutorialSystem final : public EventStartTutorialSystem {};

} // namespace tillside
