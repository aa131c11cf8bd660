#pragma once

namespace tillside {

class GameDriver;

// Completes and claims the location's tasks, without playing them, until the one with this id runs or none is left.
void SkipToTask(GameDriver& game, int taskId);

} // namespace tillside
