#pragma once

#include "events/level/event_level_installer.h"

namespace tillside {

struct Event1Services;

// The installer of the first template's scenes.
class Event1LevelInstaller final : public EventLevelInstaller<Event1Services> {};

} // namespace tillside
