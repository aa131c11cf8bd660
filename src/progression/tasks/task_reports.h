#pragma once

#include "core/vocabulary/game_events.h"

namespace tillside {

class GameTask;

// Tells analytics of a moment in a task's life.
void ReportTask(GameEvents moment, const GameTask& task);
// Tells every receiver that a task was claimed.
void AnnounceClaim(const GameTask& task);

} // namespace tillside
