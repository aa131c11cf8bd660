#pragma once

#include <functional>

namespace tillside {

class GameDriver;

// A player who does as the tutorial says, by real taps and going only by what is on the screen.

bool IsTutorialRunning(const GameDriver& game);
// The running tutorial's id, or 0.
int RunningTutorial(const GameDriver& game);

// Taps the speech, the hand's target, the ring's, or a box that is being opened. False when nothing asks for a tap.
bool TapWhatTutorialShows(GameDriver& game);

// Goes on until no tutorial runs, or until `stop`, which is asked before each tap, says so. Throws when it is stuck.
void FollowTutorial(GameDriver& game, const std::function<bool()>& stop = {});

} // namespace tillside
