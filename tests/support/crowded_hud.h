#pragma once

#include <string>
#include <vector>

namespace tillside {

class GameDriver;
struct OutsideWorld;

// The server's side of a HUD that shows all it can at once: a live event, the chain offers' winter and a timed offer.
// Call it before the game starts.
void OfferEverythingAtOnce(OutsideWorld& world);
// Every button of the HUD switched on, each timed pack running, and no window open.
void ShowEveryHudButton(GameDriver& game);

// What the HUD of the main game or of an event level covers as it stands: one line for each pair of its buttons that
// overlap, for each button over the milestone bar, the tasks, the balances or a bubble of the world, and for each of
// those bars over a bubble.
std::vector<std::string> FindHudCrowding();

} // namespace tillside
