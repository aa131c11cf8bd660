#pragma once

#include "events/level/event_level_installer.h"

namespace tillside {

struct Event2Services;

// The installer of the second template's scenes.
class Event2LevelInstaller final : public EventLevelInstaller<Event2Services> {};

} // namespace tillside
